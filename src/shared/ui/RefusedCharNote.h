#pragma once

#include <QLabel>
#include <QPointer>

// Tells the learner why a character typed or pasted into an input box was not taken: a
// beep, and a short note under the box (over whatever lies there) that names what the box
// cannot hold. The note goes at the next key typed into the box and when the box loses
// the focus; a key that is refused again brings it back at once.
//
// The box keeps its own filter (a validator or a key handler); the filter calls refused()
// whenever it drops something.
class RefusedCharNote : public QLabel {
public:
    // box: the input box (a line edit, or the line edit of an editable combo box);
    // note: plain text, usually from the language pack. The box already sits in its
    // window; the note becomes a child of that window.
    RefusedCharNote(QWidget *box, const QString &note);

    // Something typed or pasted was refused: beep and show the note. While the box is not
    // shown (text set before the window opens) only the beep is given.
    void refused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeUnderBox();

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_watched; // the box, or the widget that takes its keys and focus
};
