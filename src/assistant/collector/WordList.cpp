#include "assistant/collector/WordList.h"

#include "assistant/collector/AutoInsertFilter.h"
#include "shared/text/Blanks.h"
#include "shared/text/Cp1252.h"

namespace {

bool encodable(const WordEntry &entry) {
    for (const QString *field : {&entry.Foreign, &entry.Native, &entry.Pronunciation, &entry.Annotation})
        if (Cp1252::firstUnencodable(*field) >= 0)
            return false;
    return true;
}

constexpr qsizetype kWarnAbove = 50;

} // namespace

WordEntry WordEntry_Clean(const WordEntry &entry) {
    return WordEntry{String_RemoveNewLines(entry.Foreign), String_RemoveNewLines(entry.Native),
                     String_RemoveNewLines(entry.Pronunciation), String_RemoveNewLines(entry.Annotation)};
}

WordList::WordList(QList<WordEntry> entries) : m_slots(std::move(entries)) {
    if (m_slots.isEmpty())
        m_slots.append(WordEntry{});
}

QList<int> WordList::shownSlots() const {
    QList<int> shown;
    for (qsizetype i = 0; i < m_slots.size(); ++i)
        if (!m_slots[i].Foreign.isEmpty())
            shown.append(int(i));
    return shown;
}

int WordList::NewEntry_Existing(const QString &foreign) const {
    for (qsizetype i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].Foreign == foreign)
            return int(i);
    return -1;
}

int WordList::append(const WordEntry &entry) {
    if (isEmpty()) {
        m_slots[0] = entry;
        return 0;
    }
    m_slots.append(entry);
    return int(m_slots.size() - 1);
}

void WordList::remove(qsizetype slot) {
    m_slots.removeAt(slot);
    if (m_slots.isEmpty())
        m_slots.append(WordEntry{});
}

bool Entry_Valid(const WordEntry &entry) {
    return !Text_TrimBlanks(entry.Foreign).isEmpty() && !Text_TrimBlanks(entry.Native).isEmpty();
}

EntrySaveResult Entry_Save(WordList &list, int selectedEntry, const WordEntry &fields, bool warnAbove50) {
    EntrySaveResult result;
    if (!Entry_Valid(fields))
        return result;
    const WordEntry entry = WordEntry_Clean(fields);
    if (!encodable(entry)) {
        result.outcome = EntrySaveOutcome::Unencodable;
        return result;
    }
    if (selectedEntry >= 0 && selectedEntry < list.slotCount()) {
        list.replace(selectedEntry, entry);
        result.slot = selectedEntry;
    } else {
        if (!list.isEmpty() && list.NewEntry_Existing(entry.Foreign) >= 0) {
            result.outcome = EntrySaveOutcome::Duplicate;
            return result;
        }
        result.slot = list.append(entry);
    }
    result.outcome = EntrySaveOutcome::Stored;
    result.warnAbove50 = warnAbove50 && list.shownSlots().size() > kWarnAbove;
    return result;
}

bool Entry_Delete(WordList &list, int selectedEntry) {
    if (selectedEntry < 0 || selectedEntry >= list.slotCount())
        return false;
    list.remove(selectedEntry);
    return true;
}

EntryEditing AutoInsert_Receive(const EntryEditing &editing, const QString &fieldText) {
    EntryEditing next = editing.SelectedEntry == -1 ? editing : EntryEditing{};
    next.Fields.Foreign = fieldText;
    return next;
}
