#include "assistant/shell/widgets/frmSettings.h"

#include "assistant/shell/Assistant.h"
#include "assistant/shell/Autostart.h"
#include "assistant/shell/SettingsCheck.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/FontChoice.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "shared/ui/frmFontSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Frames: 0 program start, 1 recognition, 2 lengths, 3 filters, 4 alarm, 5 fonts, 6 word list.
constexpr TextNoRun FrameTexts(1031, 7);
// Check boxes 0 to 8 and 9 to 11 (12, the desktop session, has a text of its own).
constexpr TextNoRun CheckTexts(1038, 9);
constexpr TextNoRun MoreCheckTexts(1027, 3);
constexpr TextNoRun FontRowTexts(1051, 4);

constexpr int MinLengthBox = 5;
constexpr int MaxLengthBox = 6;
constexpr int WordCountBox = 7;
constexpr int AlarmBox = 4;
constexpr int SessionBox = 12;

// Swallows, with a beep, a typed character that is no digit; digits, Backspace and the
// editing keys pass.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit()) {
                QApplication::beep();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QSpinBox *newNumberBox(QWidget *parent, int index) {
    auto *box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("spnNumber_") + QString::number(index));
    // Two digits at most; the box takes digits and editing keys only, and leaves the
    // clipboard alone.
    box->setRange(0, 99);
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    box->installEventFilter(new DigitsOnly(box));
    return box;
}

} // namespace

frmSettings::frmSettings(Assistant &assistant, SoundFileChooser chooseSoundFile, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_assistant(assistant), m_chooseSoundFile(std::move(chooseSoundFile)),
      m_programPath(QApplication::applicationFilePath()) {
    setObjectName(QStringLiteral("frmSettings"));
    setModal(true);

    for (int i = 0; i < int(fraFrames.size()); ++i) {
        fraFrames[i] = new QGroupBox(this);
        fraFrames[i]->setObjectName(QStringLiteral("Frame_") + QString::number(i));
    }
    for (int i = 0; i < int(chkBoxes.size()); ++i) {
        chkBoxes[i] = new QCheckBox(this);
        chkBoxes[i]->setObjectName(QStringLiteral("chkBox_") + QString::number(i));
    }
    for (int i = 0; i < 3; ++i)
        spnNumbers[i] = newNumberBox(this, i);
    txtSoundFile = new QLineEdit(this);
    txtSoundFile->setObjectName(QStringLiteral("txtSoundFile"));
    cmdSoundFile = new QPushButton(QStringLiteral("..."), this);
    cmdSoundFile->setObjectName(QStringLiteral("cmdSoundFile"));
    for (int i = 0; i < 2; ++i) {
        optDetection[i] = new QRadioButton(this);
        optDetection[i]->setObjectName(QStringLiteral("optDetection_") + QString::number(i));
        optFonts[i] = new QRadioButton(this);
        optFonts[i]->setObjectName(QStringLiteral("optFonts_") + QString::number(i));
    }
    for (int row = 0; row < 4; ++row) {
        lblFontRows[row] = new QLabel(this);
        lblFontRows[row]->setTextFormat(Qt::PlainText);
        txtFontNames[row] = new QLineEdit(this);
        txtFontNames[row]->setObjectName(QStringLiteral("txtFontName_") + QString::number(row));
        txtFontNames[row]->setReadOnly(true);
        txtFontNames[row]->setFocusPolicy(Qt::NoFocus);
        for (QCheckBox **box : {&chkBold[row], &chkItalic[row]}) {
            *box = new QCheckBox(this);
            // Shown only: the font dialog changes them.
            (*box)->setAttribute(Qt::WA_TransparentForMouseEvents);
            (*box)->setFocusPolicy(Qt::NoFocus);
        }
        cmdFonts[row] = new QPushButton(QStringLiteral("..."), this);
        cmdFonts[row]->setObjectName(QStringLiteral("cmdFont_") + QString::number(row));
    }
    cmdDefaultFonts = new QPushButton(this);
    cmdDefaultFonts->setObjectName(QStringLiteral("cmdDefaultFonts"));
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    // Layout.
    const int gap = Twips_ToPixels(90);
    auto column = [&](QGroupBox *frame, std::initializer_list<QWidget *> widgets) {
        auto *layout = new QVBoxLayout(frame);
        layout->setSpacing(gap);
        for (QWidget *widget : widgets)
            layout->addWidget(widget);
    };
    column(fraFrames[0], {chkBoxes[0], chkBoxes[1], chkBoxes[2], chkBoxes[3], chkBoxes[SessionBox]});
    column(fraFrames[1], {optDetection[0], optDetection[1]});
    {
        auto *grid = new QGridLayout(fraFrames[2]);
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(chkBoxes[MinLengthBox + i], i, 0);
            grid->addWidget(spnNumbers[i], i, 1);
        }
        grid->setColumnStretch(0, 1);
    }
    column(fraFrames[3], {chkBoxes[8], chkBoxes[9], chkBoxes[10]});
    {
        auto *grid = new QGridLayout(fraFrames[4]);
        grid->addWidget(chkBoxes[AlarmBox], 0, 0, 1, 2);
        grid->addWidget(txtSoundFile, 1, 0);
        grid->addWidget(cmdSoundFile, 1, 1);
    }
    {
        auto *grid = new QGridLayout(fraFrames[5]);
        grid->addWidget(optFonts[0], 0, 0, 1, 5);
        grid->addWidget(optFonts[1], 1, 0, 1, 5);
        for (int row = 0; row < 4; ++row) {
            grid->addWidget(lblFontRows[row], row + 2, 0);
            grid->addWidget(txtFontNames[row], row + 2, 1);
            grid->addWidget(chkBold[row], row + 2, 2);
            grid->addWidget(chkItalic[row], row + 2, 3);
            grid->addWidget(cmdFonts[row], row + 2, 4);
        }
        grid->addWidget(cmdDefaultFonts, 6, 1, 1, 4, Qt::AlignRight);
        grid->setColumnStretch(1, 1);
    }
    column(fraFrames[6], {chkBoxes[11]});

    auto *left = new QVBoxLayout;
    for (int i : {0, 1, 2, 3})
        left->addWidget(fraFrames[i]);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    for (int i : {4, 5, 6})
        right->addWidget(fraFrames[i]);
    right->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    GUI_Output();
    GUI_LoadSettings();

    connect(chkBoxes[AlarmBox], &QCheckBox::toggled, this, &frmSettings::Controls_Enable);
    connect(optFonts[1], &QRadioButton::toggled, this, &frmSettings::Controls_Enable);
    connect(cmdSoundFile, &QPushButton::clicked, this, &frmSettings::SoundFile_Choose);
    for (int row = 0; row < 4; ++row)
        connect(cmdFonts[row], &QPushButton::clicked, this, [this, row] { Font_Change(row); });
    connect(cmdDefaultFonts, &QPushButton::clicked, this, &frmSettings::Fonts_SetDefault);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (GUI_SaveSettings())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Controls_Enable();
}

bool frmSettings::edit(Assistant &assistant, SoundFileChooser chooseSoundFile, QWidget *parent) {
    if (!assistant.isLoggedIn())
        return false;
    frmSettings dialog(assistant, std::move(chooseSoundFile), parent);
    dialog.adjustSize(); // centred at the size it is shown with
    Forms_CentreOnScreen(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

void frmSettings::GUI_Output() {
    setWindowTitle(LangText(1030));
    for (int i = 0; i < FrameTexts.count; ++i)
        fraFrames[i]->setTitle(LangText(FrameTexts[i]));
    for (int i = 0; i < CheckTexts.count; ++i)
        chkBoxes[i]->setText(LangText(CheckTexts[i]));
    for (int i = 0; i < MoreCheckTexts.count; ++i)
        chkBoxes[CheckTexts.count + i]->setText(LangText(MoreCheckTexts[i]));
    chkBoxes[SessionBox]->setText(LangText(2421));
    optDetection[0]->setText(LangText(1047));
    optDetection[1]->setText(LangText(1048));
    optFonts[0]->setText(LangText(1049));
    optFonts[1]->setText(LangText(1050));
    for (int row = 0; row < 4; ++row) {
        lblFontRows[row]->setText(LangText(FontRowTexts[row]));
        chkBold[row]->setText(LangText(1055));
        chkItalic[row]->setText(LangText(1056));
    }
    cmdDefaultFonts->setText(LangText(1057));
    cmdOK->setText(LangText(1058));
    cmdCancel->setText(LangText(1059));
}

void frmSettings::GUI_LoadSettings() {
    const AssistantUserSettings &user = m_assistant.currentUser();
    chkBoxes[0]->setChecked(user.MinimizeAtStart != 0);
    chkBoxes[1]->setChecked(user.AutoInsertAtStart != 0);
    chkBoxes[2]->setChecked(user.AutoLoadLastFile != 0);
    chkBoxes[3]->setChecked(user.AutoSaveFile != 0);
    chkBoxes[AlarmBox]->setChecked(!user.AlarmSoundFile.isEmpty());
    txtSoundFile->setText(user.AlarmSoundFile);
    optDetection[user.AutoInsertType == 0 ? 0 : 1]->setChecked(true);
    chkBoxes[MinLengthBox]->setChecked(user.UseMinWordLength != 0);
    spnNumbers[0]->setValue(user.MinWordLength);
    chkBoxes[MaxLengthBox]->setChecked(user.UseMaxWordLength != 0);
    spnNumbers[1]->setValue(user.MaxWordLength);
    chkBoxes[WordCountBox]->setChecked(user.UseMaxWordCount != 0);
    spnNumbers[2]->setValue(user.MaxWordCount);
    chkBoxes[8]->setChecked(user.IgnoreNewLines != 0);
    chkBoxes[9]->setChecked(user.IgnoreFigures != 0);
    chkBoxes[10]->setChecked(user.IgnoreURLs != 0);
    chkBoxes[11]->setChecked(user.WarnAbove50 != 0);
    optFonts[user.UseTrainerFonts ? 0 : 1]->setChecked(true);
    chkBoxes[SessionBox]->setChecked(Autostart_IsEnabled());
    Fonts_Show();
}

bool frmSettings::GUI_SaveSettings() {
    SettingsCheckInput check;
    check.alarm = chkBoxes[AlarmBox]->isChecked();
    check.soundFile = txtSoundFile->text();
    check.useMinWordLength = chkBoxes[MinLengthBox]->isChecked();
    check.minWordLength = spnNumbers[0]->value();
    check.useMaxWordLength = chkBoxes[MaxLengthBox]->isChecked();
    check.maxWordLength = spnNumbers[1]->value();
    if (const int refusal = Settings_Check(check); refusal != 0) {
        Message_Show(MessageIcon::Error, LangText(refusal));
        return false;
    }
    const bool session = chkBoxes[SessionBox]->isChecked();
    if (session != Autostart_IsEnabled() && !Autostart_SetEnabled(session, m_programPath)) {
        Message_Show(MessageIcon::Error, LangText(2422));
        return false;
    }

    AssistantUserSettings &user = m_assistant.currentUser();
    user.MinimizeAtStart = chkBoxes[0]->isChecked() ? 1 : 0;
    user.AutoInsertAtStart = chkBoxes[1]->isChecked() ? 1 : 0;
    user.AutoLoadLastFile = chkBoxes[2]->isChecked() ? 1 : 0;
    user.AutoSaveFile = chkBoxes[3]->isChecked() ? 1 : 0;
    user.AlarmSoundFile = check.alarm ? check.soundFile : QString();
    user.AutoInsertType = optDetection[0]->isChecked() ? 0 : 1;
    user.UseMinWordLength = check.useMinWordLength ? 1 : 0;
    user.MinWordLength = check.minWordLength;
    user.UseMaxWordLength = check.useMaxWordLength ? 1 : 0;
    user.MaxWordLength = check.maxWordLength;
    user.UseMaxWordCount = chkBoxes[WordCountBox]->isChecked() ? 1 : 0;
    user.MaxWordCount = spnNumbers[2]->value();
    user.IgnoreNewLines = chkBoxes[8]->isChecked() ? 1 : 0;
    user.IgnoreFigures = chkBoxes[9]->isChecked() ? 1 : 0;
    user.IgnoreURLs = chkBoxes[10]->isChecked() ? 1 : 0;
    user.WarnAbove50 = chkBoxes[11]->isChecked() ? 1 : 0;
    user.UseTrainerFonts = optFonts[0]->isChecked();
    return true;
}

void frmSettings::Controls_Enable() {
    const bool alarm = chkBoxes[AlarmBox]->isChecked();
    txtSoundFile->setEnabled(alarm);
    cmdSoundFile->setEnabled(alarm);
    const bool separate = optFonts[1]->isChecked();
    for (QPushButton *button : cmdFonts)
        button->setEnabled(separate);
    cmdDefaultFonts->setEnabled(separate);
}

void frmSettings::Fonts_Show() {
    const AssistantUserSettings &user = m_assistant.currentUser();
    for (int row = 0; row < 4; ++row) {
        const FontSetting &font = user.AssistantFonts[row];
        txtFontNames[row]->setText(font.Name + QStringLiteral(", ") + QString::number(font.Size));
        chkBold[row]->setChecked(font.Bold);
        chkItalic[row]->setChecked(font.Italic);
    }
}

void frmSettings::SoundFile_Choose() {
    if (!m_chooseSoundFile)
        return;
    m_assistant.state.FileDialogPurpose = 3;
    const QString chosen = m_chooseSoundFile(this);
    m_assistant.state.FileDialogPurpose = 0;
    if (!chosen.isEmpty())
        txtSoundFile->setText(chosen);
}

void frmSettings::Font_Change(int row) {
    FontSetting &font = m_assistant.currentUser().AssistantFonts[row];
    frmFontSettings dialog(font, FontChoice_NameEntries(m_assistant.app.InstalledFonts, AssistantFont_Default().Name),
                           this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    font = dialog.Font_SetNew();
    Fonts_Show();
}

void frmSettings::Fonts_SetDefault() {
    m_assistant.currentUser().AssistantFonts.fill(AssistantFont_Default());
    Fonts_Show();
}
