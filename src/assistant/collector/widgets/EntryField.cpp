#include "assistant/collector/widgets/EntryField.h"

#include "assistant/collector/AutoInsertFilter.h"
#include "assistant/shell/AssistantModes.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

EntryField::EntryField(int field, QWidget *parent) : QLineEdit(parent), m_field(field) {}

void EntryField::TypedBox_Insert(const QString &text) {
    insert(String_RemoveNewLines(text));
    setFocus(Qt::OtherFocusReason);
}

void EntryField::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Paste)) {
        event->accept();
        emit focused(m_field); // the command works on this field
        emit clipboardCommand(event->matches(QKeySequence::Cut)    ? ToolCut
                              : event->matches(QKeySequence::Copy) ? ToolCopy
                                                                   : ToolPaste);
        return;
    }
    if (event->key() == Qt::Key_Backspace && text().isEmpty() && m_above) {
        event->accept();
        m_above->setFocus(Qt::OtherFocusReason);
        m_above->end(false);
        return;
    }
    const QString typed = TypedKeys_Text(*event);
    if (!typed.isEmpty()) {
        event->accept();
        insert(String_RemoveNewLines(typed));
        return;
    }
    // Moving, deleting, undoing and the chords that arm an accent, without their text.
    QKeyEvent withoutText = TypedKeys_WithoutText(*event);
    QLineEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void EntryField::inputMethodEvent(QInputMethodEvent *event) {
    const QString typed = TypedKeys_Committed(event->commitString());
    if (!typed.isEmpty())
        insert(String_RemoveNewLines(typed));
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
}

void EntryField::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    emit focused(m_field);
}
