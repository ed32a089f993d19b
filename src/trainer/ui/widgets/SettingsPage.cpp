#include "trainer/ui/widgets/SettingsPage.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"
#include "shared/ui/WrappingCheckBox.h"
#include "trainer/exchange/widgets/frmPathRequest.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/widgets/frmLangSelection.h"
#include "trainer/startup/widgets/frmLoadProc.h"
#include "trainer/startup/widgets/frmNewPassword.h"
#include "trainer/ui/widgets/FontSlotChange.h"
#include "trainer/ui/widgets/ToolWindows.h"
#include "trainer/ui/widgets/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SettingsPage::SettingsPage(Trainer &trainer, QObject *parent) : QObject(parent), m_trainer(trainer) {}

void SettingsPage::Page_Build(QWidget *frame) {
    m_body = new QWidget(frame);
    QWidget *body = m_body;
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(Pixels_Scaled(10), Pixels_Scaled(10), Pixels_Scaled(10), Pixels_Scaled(10));
    grid->setHorizontalSpacing(Pixels_Scaled(10));
    grid->setVerticalSpacing(Pixels_Scaled(8));
    for (int i = 0; i < 6; ++i) {
        frmEinstellungen[i] = new QGroupBox(body);
        frmEinstellungen[i]->setObjectName(QStringLiteral("frmEinstellungen_") + QString::number(i));
    }
    // The check boxes, with the numbers the page has always given them.
    const int checkIndex[SettingsCheckCount] = {2, 3, 0, 8, 9, 7, 6};
    for (int c = 0; c < SettingsCheckCount; ++c) {
        QWidget *owner = frmEinstellungen[c < CheckWindowSize ? 0 : 4];
        chkSettings[c] = new WrappingCheckBox(owner);
        chkSettings[c]->setObjectName(QStringLiteral("chkCheck2_") + QString::number(checkIndex[c]));
    }

    // User help
    auto *help = new QVBoxLayout(frmEinstellungen[0]);
    for (int c = CheckHelpTexts; c <= CheckTour; ++c)
        help->addWidget(chkSettings[c]);

    // Application environment
    auto *environment = new QVBoxLayout(frmEinstellungen[4]);
    environment->addWidget(chkSettings[CheckWindowSize]);
    environment->addWidget(chkSettings[CheckShowTime]);

    // External applications
    auto *external = new QVBoxLayout(frmEinstellungen[2]);
    lblExcelPath = plainLabel(frmEinstellungen[2], QStringLiteral("lblExcelPath"));
    lblExcelPath->setWordWrap(true);
    external->addWidget(lblExcelPath);
    cmdSetPath = new QPushButton(frmEinstellungen[2]);
    cmdSetPath->setObjectName(QStringLiteral("cmdSetPath_0"));
    connect(cmdSetPath, &QPushButton::clicked, this, [this] { Settings_SheetProgramChoose(); });
    external->addWidget(cmdSetPath, 0, Qt::AlignLeft);

    // Language selection
    auto *language = new QVBoxLayout(frmEinstellungen[5]);
    cmdLanguage = new QPushButton(frmEinstellungen[5]);
    cmdLanguage->setObjectName(QStringLiteral("cmdLanguage"));
    connect(cmdLanguage, &QPushButton::clicked, this, [this] { Settings_LanguageChange(); });
    language->addWidget(cmdLanguage, 0, Qt::AlignLeft);

    // User data
    auto *userData = new QVBoxLayout(frmEinstellungen[1]);
    for (int i = 0; i < 2; ++i) {
        lblUserDataHelp[i] = plainLabel(frmEinstellungen[1], QStringLiteral("lblhelp_") + QString::number(6 + i));
        lblUserDataHelp[i]->setWordWrap(true);
        cmdUserData[i] = new QPushButton(frmEinstellungen[1]);
        cmdUserData[i]->setObjectName(QStringLiteral("cmdUserData_") + QString::number(i));
        userData->addWidget(lblUserDataHelp[i]);
        userData->addWidget(cmdUserData[i], 0, Qt::AlignLeft);
        if (i == 0)
            userData->addSpacing(Pixels_Scaled(6));
    }
    connect(cmdUserData[0], &QPushButton::clicked, this,
            [this] { frmNewPassword::changePassword(m_trainer, m_body->window()); });
    connect(cmdUserData[1], &QPushButton::clicked, this, [this] { Settings_DeleteUser(); });

    // Fonts
    auto *fonts = new QGridLayout(frmEinstellungen[3]);
    fonts->setHorizontalSpacing(Pixels_Scaled(6));
    for (int k = 0; k < 4; ++k) {
        lblFontSlot[k] = plainLabel(frmEinstellungen[3], QStringLiteral("lblFont_") + QString::number(4 + k));
        lblFontName[k] = plainLabel(frmEinstellungen[3], QStringLiteral("lblFont_") + QString::number(k));
        lblFontName[k]->setFrameShape(QFrame::Panel);
        lblFontName[k]->setFrameShadow(QFrame::Sunken);
        lblFontName[k]->setMinimumWidth(Pixels_Scaled(100));
        fonts->addWidget(lblFontSlot[k], 2 * k, 0, 1, 4);
        fonts->addWidget(lblFontName[k], 2 * k + 1, 0);
        for (int style = 0; style < 2; ++style) {
            QCheckBox *box = new QCheckBox(frmEinstellungen[3]);
            box->setObjectName(QStringLiteral("CheckFonts_") + QString::number(2 * k + style));
            box->setEnabled(false); // shows the slot's style; changed in the font dialog
            CheckFonts[2 * k + style] = box;
            fonts->addWidget(box, 2 * k + 1, 1 + style);
        }
        cmdFontChange[k] = new QPushButton(QStringLiteral("..."), frmEinstellungen[3]);
        cmdFontChange[k]->setObjectName(QStringLiteral("cmdFontChange_") + QString::number(k));
        cmdFontChange[k]->setFixedWidth(Pixels_Scaled(32));
        connect(cmdFontChange[k], &QPushButton::clicked, this, [this, k] { Settings_FontChange(k); });
        fonts->addWidget(cmdFontChange[k], 2 * k + 1, 3);
    }
    fonts->setColumnStretch(0, 1);
    cmdFontChange[4] = new QPushButton(frmEinstellungen[3]);
    cmdFontChange[4]->setObjectName(QStringLiteral("cmdFontChange_4"));
    connect(cmdFontChange[4], &QPushButton::clicked, this, [this] { Settings_RestoreDefaultFonts(); });
    fonts->addWidget(cmdFontChange[4], 8, 0, 1, 4, Qt::AlignLeft);
    lblBiggerFont = plainLabel(frmEinstellungen[3], QStringLiteral("lblBiggerFont"));
    lblBiggerFont->setWordWrap(true);
    cmbBiggerFont = new QComboBox(frmEinstellungen[3]);
    cmbBiggerFont->setObjectName(QStringLiteral("cmbBiggerFont"));
    cmbBiggerFont->addItems(BiggerFont_Entries());
    cmbBiggerFont->setMinimumWidth(Pixels_Scaled(70));
    fonts->addWidget(lblBiggerFont, 9, 0, 1, 4);
    fonts->addWidget(cmbBiggerFont, 10, 0, Qt::AlignLeft);

    grid->addWidget(frmEinstellungen[0], 0, 0);
    grid->addWidget(frmEinstellungen[4], 1, 0);
    grid->addWidget(frmEinstellungen[2], 2, 0);
    grid->addWidget(frmEinstellungen[5], 3, 0);
    grid->addWidget(frmEinstellungen[1], 0, 1);
    grid->addWidget(frmEinstellungen[3], 1, 1, 3, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(4, 1);
}

void SettingsPage::Texts_Apply() {
    const int settingsFrames[5] = {TextNo(241), TextNo(262), TextNo(258), TextNo(246), TextNo(255)};
    for (int i = 0; i < 5; ++i)
        frmEinstellungen[i]->setTitle(LangText(settingsFrames[i]));
    // The language can be changed by users of any language: these two stay bilingual.
    frmEinstellungen[5]->setTitle(QStringLiteral("Sprachwahl / Language Selection"));
    cmdLanguage->setText(QStringLiteral("Sprache / Language..."));
    const int checkTexts[SettingsCheckCount] = {TextNo(242), TextNo(243), TextNo(244), TextNo(245),
                                                TextNo(270), TextNo(256), TextNo(257)};
    for (int c = 0; c < SettingsCheckCount; ++c)
        chkSettings[c]->setText(LangText(checkTexts[c]));
    for (int k = 0; k < 4; ++k) {
        setPlainLabel(lblFontSlot[k], LangText(TextNoRun(247, 4)[k]));
        CheckFonts[2 * k]->setText(LangText(251));
        CheckFonts[2 * k + 1]->setText(LangText(252));
    }
    setPlainLabel(lblBiggerFont, LangText(253));
    cmdFontChange[4]->setText(LangText(254));
    cmdSetPath->setText(LangText(261));
    setPlainLabel(lblUserDataHelp[0], LangText(263));
    setPlainLabel(lblUserDataHelp[1], LangText(265));
    cmdUserData[0]->setText(LangText(264));
    cmdUserData[1]->setText(LangText(266));
    if (m_trainer.session.CurrentPage == PageSettings && m_trainer.isLoggedIn())
        setPlainLabel(lblExcelPath, LangText(Settings_ExcelPathTextNo(m_trainer.app)));
}

void SettingsPage::Settings_LoadToGUI() {
    if (!m_trainer.isLoggedIn())
        return;
    const UserSettings &user = m_trainer.currentUser();
    for (int c = 0; c < SettingsCheckCount; ++c)
        chkSettings[c]->setChecked(Settings_CheckValue(user, SettingsCheck(c)));
    for (int k = 0; k < 4; ++k) {
        setPlainLabel(lblFontName[k], user.Fonts[k].Name);
        CheckFonts[2 * k]->setChecked(user.Fonts[k].Bold);
        CheckFonts[2 * k + 1]->setChecked(user.Fonts[k].Italic);
    }
    cmbBiggerFont->setCurrentIndex(
        cmbBiggerFont_GetIndexOfEntry(BiggerFont_Entries(), QString::number(user.BiggerFont)));
    setPlainLabel(lblExcelPath, LangText(Settings_ExcelPathTextNo(m_trainer.app)));
}

void SettingsPage::Settings_SaveFromGUI() {
    if (!m_trainer.isLoggedIn())
        return;
    UserSettings &user = m_trainer.currentUser();
    for (int c = 0; c < SettingsCheckCount; ++c)
        Settings_SetCheckValue(user, SettingsCheck(c), chkSettings[c]->isChecked());
    user.BiggerFont = BiggerFont_FromIndex(cmbBiggerFont->currentIndex());
    emit userOptionsChanged();
}

void SettingsPage::Settings_RestoreDefaultFonts() {
    if (!m_trainer.isLoggedIn())
        return;
    // What is ticked on the page is kept; only the fonts and the enlargement are reset.
    Settings_SaveFromGUI();
    Settings_Font_SetStandard(m_trainer.currentUser(), m_trainer.app.DefaultFont);
    Settings_LoadToGUI();
}

void SettingsPage::Settings_FontChange(int slot) {
    if (!m_trainer.isLoggedIn())
        return;
    // What is ticked on the page is kept while the dialog changes the slot.
    Settings_SaveFromGUI();
    if (!Settings_Font_UserHasChanged(m_trainer.currentUser(), m_trainer.app.DefaultFont))
        Message_Show(MessageIcon::Warning, LangText(279), m_trainer.app.ProgramTitle);
    ToolWindows toolWindows;
    toolWindows.hide();
    frmFontSettings_changeSlot(m_trainer, slot, m_body->window());
    toolWindows.restore();
    Settings_LoadToGUI();
}

void SettingsPage::Settings_DeleteUser() {
    if (User_Delete(m_trainer, m_body->window()))
        emit userDeleted();
}

// The spreadsheet program's path dialog over the main window: an applied path becomes
// ExcelPath (an empty one clears it) and the label tells which.
void SettingsPage::Settings_SheetProgramChoose() {
    if (!m_trainer.isLoggedIn())
        return;
    frmPathRequest dialog(m_trainer.app.ExcelPath, m_trainer.app.ProgramTitle, m_body->window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_trainer.app.ExcelPath = dialog.path();
    setPlainLabel(lblExcelPath, LangText(m_trainer.app.ExcelPath.isEmpty() ? 728 : 727));
}

void SettingsPage::Settings_LanguageChange() {
    const QString oldPack = m_trainer.app.LangPack;
    const qint16 oldFormat = m_trainer.app.TimeFormatID;
    if (!frmLangSelection::run(m_trainer.app, true, m_body->window()))
        return;
    if (m_trainer.app.LangPack == oldPack && m_trainer.app.TimeFormatID == oldFormat)
        return;
    if (!LanguagePack_LoadWithProgress(m_trainer.app.LangPack))
        return;
    // The page is stored and shown again, so that its lists show the new texts.
    Settings_SaveFromGUI();
    Settings_LoadToGUI();
    emit languageChanged();
}

