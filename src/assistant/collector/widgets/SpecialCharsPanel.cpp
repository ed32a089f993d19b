#include "assistant/collector/widgets/SpecialCharsPanel.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QGridLayout>
#include <QToolButton>

namespace {

constexpr int ButtonsPerRow = 18;
constexpr TextNoRun ButtonTips(370, 69);
static_assert(CharacterButtons_Count == 69);

} // namespace

SpecialCharsPanel::SpecialCharsPanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picSpecialChars"));
    setFocusPolicy(Qt::NoFocus);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, Pixels_Scaled(2), 0, 0);
    grid->setSpacing(1);
    QFont font = this->font();
    font.setBold(true);
    for (int i = 0; i < CharacterButtons_Count; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmdChar_%1").arg(i));
        button->setText(CharacterButtons_At(i));
        button->setFont(font);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(Pixels_Scaled(23), Pixels_Scaled(23));
        connect(button, &QToolButton::clicked, this, [this, i] { emit chosen(CharacterButtons_At(i)); });
        grid->addWidget(button, i / ButtonsPerRow, i % ButtonsPerRow);
        cmdChar[i] = button;
    }
    grid->setColumnStretch(ButtonsPerRow, 1);
    grid->setRowStretch(CharacterButtons_Count / ButtonsPerRow + 1, 1);
}

void SpecialCharsPanel::Texts_Apply() {
    for (int i = 0; i < CharacterButtons_Count; ++i)
        cmdChar[i]->setToolTip(LangText(ButtonTips[i]));
}
