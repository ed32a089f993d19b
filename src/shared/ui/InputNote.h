#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

// A short note at an input box that tells the user why the box refused what was typed or
// pasted (for example the characters a name cannot hold). It lies over the box's window,
// just below the box (above it when the window has no room below), looks like a tool tip,
// lets mouse clicks through, and goes away after a few seconds, when the box loses the
// focus, or when the box's owner hides it (at the next key the box takes).
class InputNote : public QLabel {
public:
    static constexpr int kShownMs = 6000;

    explicit InputNote(QWidget *box);

    // Shows text at the box (again), and starts the few seconds anew.
    void showNote(const QString &text);
    void hideNote();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_box;
    QTimer m_timer;
};
