#pragma once

#include "trainer/units/CharacterButtons.h"

#include <QWidget>

#include <array>

class QToolButton;

// The word list page's special-character panel: one button for each of the trainer's
// special characters, in their order (button i has the tool tip text 370 + i, which says
// how to type the character). The buttons never take the focus, so that the entry field
// typed in last keeps it.
class SpecialCharsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SpecialCharsPanel(QWidget *parent = nullptr);

    void Texts_Apply();
    QToolButton *button(int i) const { return cmdChar[i]; }

signals:
    void chosen(const QString &character);

private:
    std::array<QToolButton *, CharacterButtons_Count> cmdChar{};
};
