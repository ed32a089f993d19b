#pragma once

#include "trainer/units/widgets/TypedKeys.h"

#include <QLineEdit>

// The search window's box for the search text. It takes typed letters through the program's
// keyboard composition, like the editor and the study window's answer box, and takes the
// characters of the special-character window while it was the last box typed in.
class SearchBox : public QLineEdit, public TypedBox {
    Q_OBJECT
public:
    explicit SearchBox(QWidget *parent = nullptr);

    // Replaces the selection with the character and takes the focus, its window in front.
    void TypedBox_Insert(const QString &text) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
