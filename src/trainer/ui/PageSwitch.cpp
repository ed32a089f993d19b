#include "trainer/ui/PageSwitch.h"

#include "shared/lang/LangTexts.h"

namespace {
constexpr int FirstButton = 1;
constexpr int LastPageButton = 6; // the buttons whose press disables them
constexpr int LogOutButton = 7;
} // namespace

void PageButtonStates::reset() {
    look.fill(PageButtonLook::Normal);
    enabled.fill(true);
}

void PageButtonStates::press(int i) {
    if (i < FirstButton || i > LogOutButton)
        return;
    for (int b = FirstButton; b <= LastPageButton; ++b)
        enabled[b] = b != i;
}

void PageButtonStates::showPage(int p) {
    for (int b = FirstButton; b <= LogOutButton; ++b)
        look[b] = (b < LogOutButton && b == p) ? PageButtonLook::Selected : PageButtonLook::Normal;
}

void PageButtonStates::hover(int i) {
    for (int b = FirstButton; b <= LogOutButton; ++b) {
        if (look[b] == PageButtonLook::Selected)
            continue;
        if (b == i)
            look[b] = PageButtonLook::Highlighted;
        else if (enabled[b])
            look[b] = PageButtonLook::Normal;
    }
}

void PageButtonStates::hoverBackground() {
    for (int b = FirstButton; b <= LogOutButton; ++b)
        if (look[b] != PageButtonLook::Selected)
            look[b] = PageButtonLook::Normal;
}

void PageButtonStates::enableAll() {
    for (int b = FirstButton; b <= LastPageButton; ++b)
        enabled[b] = true;
}

int PageButtonStates::picture(int i) const {
    switch (look[i]) {
    case PageButtonLook::Highlighted:
        return i + 7;
    case PageButtonLook::Selected:
        return i + 14;
    case PageButtonLook::Normal:
        break;
    }
    return i;
}

void PageSwitch::click(int p) {
    if (p >= FirstButton && p <= LogOutButton) {
        m_buttons.press(p);
        m_port.buttons_Show(m_buttons);
    }
    run(p);
    if (p == PageClosed) {
        m_buttons.enableAll();
        m_port.buttons_Show(m_buttons);
    }
}

void PageSwitch::reset() {
    m_session.CurrentPage = PageNone;
    m_buttons.reset();
    m_port.frames_Show(-1);
    m_port.buttons_Show(m_buttons);
}

void PageSwitch::stay(int p) {
    m_buttons.press(p);
    m_buttons.showPage(p);
    m_port.buttons_Show(m_buttons);
}

void PageSwitch::run(int p) {
    if (p < PageEditor || p > PageClosed)
        return;
    m_port.toolWindows_Hide();

    const int current = m_session.CurrentPage;
    bool left = true;
    if (p != PageEditor && current == PageEditor && m_session.Editor.UnitShown) {
        if (m_session.Editor.Modified
            && m_port.ask(TextNo(224), MessageIcon::Warning, MessageButtons::YesNoDefaultNo) == MessageAnswer::No) {
            // The editor stays with its unit. Its file name is kept, so that the next save
            // still goes to the unit's own file.
            stay(PageEditor);
            m_port.editor_ShowFileName();
            m_port.toolWindows_Restore();
            return;
        }
        left = m_port.editor_Close();
    } else if (p != PageSettings && current == PageSettings) {
        left = m_port.settings_SaveFromGUI();
    } else if (p != PageTest && current == PageTest) {
        left = m_port.testPage_Leave();
    } else if (p != PageLearning && current == PageLearning) {
        left = m_port.learningPage_Leave();
    }
    if (!left) {
        stay(current);
        m_port.toolWindows_Restore();
        return;
    }

    m_session.CurrentPage = p;
    m_session.Editor.FileName.clear();
    m_session.StudiedUnit.FileName.clear();
    m_port.status_Clear();
    m_port.studyUnits_Show();

    if (p <= PageInfo) {
        m_port.frames_Show(p - 1);
        switch (p) {
        case PageEditor:
            m_port.editorPage_Enter();
            break;
        case PageLearning:
            m_port.learningPage_Enter();
            break;
        case PageTest:
            m_port.testPage_Enter();
            break;
        case PageSettings:
            m_port.settings_LoadToGUI();
            break;
        case PageInfo:
            m_port.infoPage_Enter();
            break;
        }
    } else {
        m_port.frames_Show(-1);
        if (p == PageHomePage)
            m_port.homePage_Open();
        else if (p == PageLogOut)
            m_port.session_End();
    }

    // The log-out has shown the login again; a new session starts with its own buttons.
    if (p != PageLogOut) {
        m_buttons.showPage(p);
        m_port.buttons_Show(m_buttons);
    }
    m_port.toolWindows_Restore();
}
