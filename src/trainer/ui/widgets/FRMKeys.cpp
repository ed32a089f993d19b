#include "trainer/ui/widgets/FRMKeys.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"
#include "trainer/units/widgets/TypedKeys.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int ButtonSize = 375; // twips

// The buttons of each row, from left to right, by index.
const std::vector<int> Rows[] = {
    {0, 1, 2, 3, 4, 5, 63, 28, 60, 6, 13, 14, 15, 16, 17, 22, 23, 30},
    {7, 8, 9, 10, 11, 12, 62, 29, 59, 18, 19, 20, 21, 24, 25, 26, 27, 31},
    {32, 33, 34, 35, 36, 54, 65, 57, 37, 43, 44, 67, 48, 56, 53, 51},
    {38, 39, 40, 41, 42, 55, 64, 58, 45, 46, 47, 66, 49, 50, 52, 61, 68},
};

} // namespace

FRMKeys::FRMKeys(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("FRMKeys"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto *grid = new QGridLayout;
    grid->setSpacing(1);
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    for (int row = 0; row < 4; ++row) {
        int col = 0;
        for (int i : Rows[row]) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("cmdKeys_") + QString::number(i));
            b->setText(CharacterButtons_At(i));
            b->setFont(font);
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(Twips_ToPixels(ButtonSize), Twips_ToPixels(ButtonSize));
            connect(b, &QToolButton::clicked, this, [i] {
                if (TypedBox *box = TypedBox::last())
                    box->TypedBox_Insert(CharacterButtons_At(i));
            });
            grid->addWidget(b, row, col++);
            cmdKeys[i] = b;
        }
    }
    layout->addLayout(grid);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setTextFormat(Qt::PlainText);
    lblInfo->setWordWrap(true);
    layout->addWidget(lblInfo);
    GUI_Initialize();
}

void FRMKeys::GUI_Initialize() {
    setWindowTitle(LangText(440));
    lblInfo->setText(LangText(439));
    const TextNoRun hints = TextNoRun(370, 69);
    for (int i = 0; i < CharacterButtons_Count; ++i)
        cmdKeys[i]->setToolTip(LangText(hints[i]));
}

void FRMKeys::GUI_MoveFormToFGListPos(const QWidget &grid) { move(grid.mapToGlobal(QPoint(0, 0))); }
