#pragma once

#include "trainer/units/widgets/TypedKeys.h"

#include <QLineEdit>

// One of the word list page's four entry fields. Typed letters go through the program's
// keyboard composition (the accents of the special characters, as in the trainer); a typed
// double quote becomes "'", "<" becomes "(" and ">" becomes ")", so that a field never holds
// the word list file's quotes and separators. Backspace in an empty field goes back to the
// end of the field above. The clipboard keys (cut, copy, paste) are the page's own
// commands, so that the Assistant never takes its own copy for a copied word.
class EntryField : public QLineEdit, public TypedBox {
    Q_OBJECT
public:
    EntryField(int field, QWidget *parent = nullptr);

    int field() const { return m_field; }
    // The field Backspace goes back to from an empty field (none for the first one).
    void setFieldAbove(QLineEdit *above) { m_above = above; }

    // A special character: replaces the selection and takes the focus.
    void TypedBox_Insert(const QString &text) override;

signals:
    // The field got the focus (it is the last active field from now on).
    void focused(int field);
    // Ctrl+X, Ctrl+C or Ctrl+V in the field: the toolbar's position of the command.
    void clipboardCommand(int toolbarPosition);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    int m_field = 0;
    QLineEdit *m_above = nullptr;
};
