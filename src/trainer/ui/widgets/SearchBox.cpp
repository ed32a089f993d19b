#include "trainer/ui/widgets/SearchBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

SearchBox::SearchBox(QWidget *parent) : QLineEdit(parent) {}

void SearchBox::TypedBox_Insert(const QString &text) {
    insert(text);
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void SearchBox::keyPressEvent(QKeyEvent *event) {
    const QString typed = TypedKeys_Text(*event);
    if (!typed.isEmpty()) {
        event->accept();
        insert(typed);
        return;
    }
    // Moving, deleting, copying, pasting, and the chords that arm an accent, without their
    // text; Return and Esc go on to the window's buttons.
    QKeyEvent withoutText = TypedKeys_WithoutText(*event);
    QLineEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void SearchBox::inputMethodEvent(QInputMethodEvent *event) {
    const QString typed = TypedKeys_Committed(event->commitString());
    if (!typed.isEmpty())
        insert(typed);
    // The composition still being typed is shown as usual.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
}
