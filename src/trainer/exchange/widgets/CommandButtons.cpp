#include "trainer/exchange/widgets/CommandButtons.h"

#include "shared/lang/LangTexts.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>

std::array<QPushButton *, 3> CommandButtons_Add(QWidget *dialog, QBoxLayout *layout, const std::array<int, 3> &texts,
                                                int defaultButton) {
    std::array<QPushButton *, 3> buttons{};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(LangText(texts[i]), dialog);
        buttons[i]->setObjectName(QStringLiteral("cmdCommand%1").arg(i));
        buttons[i]->setAutoDefault(false);
    }
    buttons[defaultButton]->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addWidget(buttons[2]);
    row->addStretch();
    row->addWidget(buttons[1]);
    row->addWidget(buttons[0]);
    layout->addLayout(row);
    return buttons;
}
