#include "trainer/ui/widgets/frmStartScreen.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/HelpFiles.h"
#include "trainer/ui/widgets/WindowLook.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Design sizes in twips.
constexpr int WindowSize = 6750;
constexpr int ButtonSize = 600;

// The commands in the order of their buttons, with their title and description texts.
struct StartEntry {
    StartCommand command;
    int titleText;
    int descriptionText;
};

constexpr StartEntry Entries[frmStartScreen::CommandCount] = {
    {StartCommand::NewUnit, TextNo(801), TextNo(802)},   {StartCommand::TestUnit, TextNo(803), TextNo(804)},
    {StartCommand::Archive, TextNo(805), TextNo(806)},   {StartCommand::HomePage, TextNo(807), TextNo(808)},
    {StartCommand::Questions, TextNo(809), TextNo(810)}, {StartCommand::Manual, TextNo(811), TextNo(812)},
};

} // namespace

frmStartScreen::frmStartScreen(Trainer &trainer, bool showAtStart, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_trainer(trainer) {
    setObjectName(QStringLiteral("frmStartScreen"));
    setModal(true);
    setFixedSize(Twips_ToPixels(WindowSize), Twips_ToPixels(WindowSize));
    setWindowTitle(LangText(800));
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(16, 28, 52));
    gradient.setColorAt(1, Qt::black);
    fillBackground(this, gradient);
    setTextColour(this, Qt::white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    QLabel *caption = plainLabel(this, QStringLiteral("lblCaption"));
    QFont captionFont = caption->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(Points_Scaled(13));
    caption->setFont(captionFont);
    caption->setWordWrap(true);
    setPlainLabel(caption, LangText(800));
    layout->addWidget(caption);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    for (int i = 0; i < CommandCount; ++i) {
        auto *button = new QPushButton(QString::number(i + 1), this);
        button->setObjectName(QStringLiteral("cmdAction_") + QString::number(i));
        button->setFixedSize(Twips_ToPixels(ButtonSize), Twips_ToPixels(ButtonSize));
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        QFont buttonFont = button->font();
        buttonFont.setBold(true);
        buttonFont.setPointSizeF(Points_Scaled(14));
        button->setFont(buttonFont);
        connect(button, &QPushButton::clicked, this, [this, i] { Action_Click(i); });
        cmdAction[i] = button;

        lblTitle[i] = plainLabel(this, QStringLiteral("lblTitle_") + QString::number(i));
        QFont titleFont = lblTitle[i]->font();
        titleFont.setBold(true);
        lblTitle[i]->setFont(titleFont);
        setPlainLabel(lblTitle[i], LangText(Entries[i].titleText));
        lblDescription[i] = plainLabel(this, QStringLiteral("lblDescription_") + QString::number(i));
        lblDescription[i]->setWordWrap(true);
        setTextColour(lblDescription[i], QColor(190, 200, 220));
        setPlainLabel(lblDescription[i], LangText(Entries[i].descriptionText));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(lblTitle[i]);
        texts->addWidget(lblDescription[i]);
        grid->addWidget(button, i, 0);
        grid->addLayout(texts, i, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid, 1);

    auto *row = new QHBoxLayout;
    Check = new QCheckBox(LangText(815), this);
    Check->setObjectName(QStringLiteral("Check"));
    Check->setChecked(showAtStart);
    row->addWidget(Check, 1);
    cmdAction[CommandCount] = new QPushButton(LangText(816), this);
    cmdAction[CommandCount]->setObjectName(QStringLiteral("cmdAction_") + QString::number(CommandCount));
    cmdAction[CommandCount]->setDefault(true);
    connect(cmdAction[CommandCount], &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cmdAction[CommandCount]);
    layout->addLayout(row);
}

bool frmStartScreen::showAtStart() const {
    return Check->isChecked();
}

void frmStartScreen::Action_Click(int i) {
    StartCommand command = Entries[i].command;
    if (command == StartCommand::Questions || command == StartCommand::Manual) {
        const HelpDocument document = command == StartCommand::Questions ? HelpDocument::Questions
                                                                          : HelpDocument::Manual;
        const bool german = Language_IsGermanPack(m_trainer.app.LangPack);
        if (!HelpFile_Installed(m_trainer.app.ProgramDir, document, german)) {
            if (Message_Ask(MessageIcon::Error, LangText(817), m_trainer.app.ProgramTitle, MessageButtons::OkCancel)
                != MessageAnswer::Ok)
                return;
            command = StartCommand::WebHelp;
        }
    }
    m_command = command;
    accept();
}
