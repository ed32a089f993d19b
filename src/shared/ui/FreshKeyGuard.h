#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Keeps a window from acting on a key that was pressed before it opened: the Enter that
// opens a window must not also press that window's default button when the key repeats
// or is let go. While the guard waits, every key event for the window or a control in it
// (repeats of a held key, releases, presses of a key held down) is dropped; the first key
// freshly pressed after the window was shown goes through and ends the wait. Other
// windows, such as a message box over it, are not affected.
class FreshKeyGuard : public QObject {
    Q_OBJECT
public:
    // Guards window, a child of it; the guard waits each time the window is shown (and
    // stops waiting when it is hidden).
    explicit FreshKeyGuard(QWidget *window);
    ~FreshKeyGuard() override;

    // Waits again, for a window that goes on with new content after a key pressed
    // elsewhere (a window over it closed by Enter, say).
    void arm();
    bool waiting() const { return m_waiting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToWindow(QObject *watched) const;
    void disarm();

    QWidget *m_window;
    bool m_waiting = false;
};
