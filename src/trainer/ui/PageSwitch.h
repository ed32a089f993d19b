#pragma once

#include "shared/errors/Messages.h"
#include "trainer/startup/SessionState.h"

#include <array>

// The page switch of the main window, apart from its widgets: which questions are asked,
// what the page being left keeps, what the page being entered prepares, and how the seven
// page buttons look. The window carries the actions out through PageSwitchPort.

// The three pictures of a page button.
enum class PageButtonLook { Normal, Highlighted, Selected };

// Pictures and enabled states of the page buttons 1 to 7 (index 0 unused).
struct PageButtonStates {
    std::array<PageButtonLook, 8> look{};
    std::array<bool, 8> enabled{};

    PageButtonStates() { reset(); }

    // Every button in its normal look and enabled (start, log-out).
    void reset();
    // Mouse down on button i: among buttons 1 to 6 that one takes no clicks any more and
    // the other five do; button 7 is never disabled.
    void press(int i);
    // After the switch to page p: the button of p (1 to 6) shows its selected picture,
    // every other button its normal picture.
    void showPage(int p);
    // The mouse over button i: it is highlighted unless selected; every other enabled
    // button that is not selected shows its normal picture.
    void hover(int i);
    // The mouse over the page background: every button not selected shows its normal picture.
    void hoverBackground();
    // A page's "x" button: buttons 1 to 6 take clicks again.
    void enableAll();

    // The number of the picture button i shows: i normal, i + 7 highlighted, i + 14 selected.
    int picture(int i) const;
};

// What the page switch asks of the window. Every action has an empty default so that a
// window (or a test) provides only what exists.
class PageSwitchPort {
public:
    virtual ~PageSwitchPort() = default;

    virtual MessageAnswer ask(int textNo, MessageIcon icon, MessageButtons buttons) = 0;

    // The special-character and search windows: hidden during the switch, shown again after.
    virtual void toolWindows_Hide() {}
    virtual void toolWindows_Restore() {}

    // Closes the editor's unit without a further question. False: the editor refuses to
    // be left, as the leaving of the other pages below may.
    virtual bool editor_Close() { return true; }
    // Shows the editor's file name in the status line.
    virtual void editor_ShowFileName() {}

    // Leaving a page: it keeps what it has to keep. False: the page refuses to be left and
    // stays shown.
    virtual bool settings_SaveFromGUI() { return true; }
    virtual bool testPage_Leave() { return true; }
    virtual bool learningPage_Leave() { return true; }

    // Common to every switch: the status line is emptied, the unit labels of the study
    // pages refreshed.
    virtual void status_Clear() {}
    virtual void studyUnits_Show() {}

    // Shows frame (0 to 4) and hides the other four; -1 hides all five.
    virtual void frames_Show(int frame) { (void)frame; }

    // Entering a page.
    virtual void editorPage_Enter() {}
    virtual void learningPage_Enter() {}
    virtual void testPage_Enter() {}
    virtual void settings_LoadToGUI() {}
    virtual void infoPage_Enter() {}
    virtual void homePage_Open() {}
    virtual void session_End() {}

    // The button pictures and enabled states changed.
    virtual void buttons_Show(const PageButtonStates &states) { (void)states; }
};

class PageSwitch {
public:
    PageSwitch(SessionState &session, PageSwitchPort &port) : m_session(session), m_port(port) {}

    // A click on page button p (1 to 7): the press, then the switch to page p. p 8 is a
    // page's "x" button: every page closed, buttons 1 to 6 enabled again.
    void click(int p);

    // The switch to page p (1 to 8) without the press.
    void run(int p);

    // Log-out and start: no page, every button normal and enabled.
    void reset();

    PageButtonStates &buttons() { return m_buttons; }
    const PageButtonStates &buttons() const { return m_buttons; }

private:
    // Page p stays shown: its button is the pressed and selected one again.
    void stay(int p);

    SessionState &m_session;
    PageSwitchPort &m_port;
    PageButtonStates m_buttons;
};
