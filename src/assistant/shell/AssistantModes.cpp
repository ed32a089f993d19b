#include "assistant/shell/AssistantModes.h"

bool AssistantToolbar_IsButton(int position) {
    switch (position) {
    case 5:
    case 9:
    case 12:
    case 14:
        return false;
    default:
        return position >= 1 && position <= ToolPositions;
    }
}

WordListSwitches PageModes::change(int page, WordListSwitches now) {
    if (page != WordListPageNo && page != ReminderPageNo)
        return now;
    const int before = m_page;
    m_page = page;
    if (page == ReminderPageNo) {
        if (before != ReminderPageNo)
            m_kept = now;
        return {};
    }
    return before == ReminderPageNo ? m_kept : now;
}

void PageModes::reset() {
    m_page = NoAssistantPage;
    m_kept = {};
}

AssistantCommandStates AssistantCommands_States(const AssistantCommandInput &input) {
    AssistantCommandStates states;
    const bool active = input.loggedIn && input.openDialogs == 0;
    if (!active)
        return states;
    for (int position = 1; position <= ToolPositions; ++position)
        states.toolbar[position] = AssistantToolbar_IsButton(position);
    const bool wordList = input.page == WordListPageNo;
    for (int position : {ToolLoad, ToolExport, ToolCut, ToolCopy, ToolPaste, ToolAutoInsert, ToolSpecialChars})
        states.toolbar[position] = wordList;
    states.toolbar[ToolSave] = wordList && input.wordListChanged;
    states.menuSettings = true;
    states.menuInfo = true;
    states.menuEnd = true;
    states.menuAutoInsert = wordList;
    states.reminderTimer = true;
    return states;
}
