#pragma once

#include "trainer/units/CharacterButtons.h"

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

// The special-character window: 69 buttons in four rows, each with a tool tip that says how
// to type its character. A click types the character into the box that had the focus last
// (the editor's list or input box, the search box), replacing its selection. The window
// floats over the main window and never takes the focus, so typing goes on where it was.
class FRMKeys : public QWidget {
    Q_OBJECT
public:
    explicit FRMKeys(QWidget *mainWindow);

    // Caption, label and tool tips from the language pack.
    void GUI_Initialize();
    // Puts the window's top-left corner on the top-left corner of grid.
    void GUI_MoveFormToFGListPos(const QWidget &grid);

    QToolButton *button(int i) const { return cmdKeys[i]; }
    QLabel *label() const { return lblInfo; }

private:
    std::array<QToolButton *, CharacterButtons_Count> cmdKeys{};
    QLabel *lblInfo = nullptr;
};
