#pragma once

#include <QLabel>
#include <QPointer>

// Tells the user why something typed or pasted into an input box was not taken: a beep,
// and a short note at the box (over whatever lies there) that names what the box cannot
// hold. The note lies just below the box, above it when the window has no room below; it
// looks like a tool tip and lets mouse clicks through. It goes at the next key typed into
// the box (a key that is refused again brings it back at once), when the box loses the
// focus, is hidden, moves or changes its size, and when the box's owner hides it.
//
// The box keeps its own filter (a validator or a key handler); the filter calls refused()
// whenever it drops something.
class RefusedCharNote : public QLabel {
public:
    // box: the input box (a line edit, or the line edit of an editable combo box);
    // note: plain text, usually from the language pack.
    RefusedCharNote(QWidget *box, const QString &note);

    // Something typed or pasted was refused: beep and show the note. While the box is not
    // shown (text set before the window opens) only the beep is given.
    void refused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAtBox();

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_keys; // the box, or the widget that takes its keys and focus
};
