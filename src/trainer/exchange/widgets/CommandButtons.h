#pragma once

#include <array>

class QBoxLayout;
class QPushButton;
class QWidget;

// The button row of the exchange's small dialogs, named cmdCommand0 to cmdCommand2:
// button 2 at the left, buttons 1 and 0 at the right (0 closes or cancels). The texts are
// language pack numbers; only the button defaultButton takes Enter.
std::array<QPushButton *, 3> CommandButtons_Add(QWidget *dialog, QBoxLayout *layout, const std::array<int, 3> &texts,
                                                int defaultButton);
