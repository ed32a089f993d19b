#pragma once

#include "trainer/ui/MainWindowLogic.h"
#include "trainer/ui/widgets/MainPage.h"

#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct Trainer;

// The settings page: the logged-in user's help, window and font options, the spreadsheet
// path, the language, and the user's password and account. What the page shows is
// written back to the user's record when the page is left.
class SettingsPage : public QObject, public MainPage {
    Q_OBJECT
public:
    SettingsPage(Trainer &trainer, QObject *parent);

    void Page_Build(QWidget *frame) override;
    QWidget *frameWidget() const override { return m_body; }
    void Texts_Apply() override;
    void Page_Enter() override { Settings_LoadToGUI(); }
    bool Page_Leave() override {
        Settings_SaveFromGUI();
        return true;
    }

    // The logged-in user's record shown on the page, and the page written back to it.
    void Settings_LoadToGUI();
    void Settings_SaveFromGUI();

    // The check boxes in SettingsCheck order, the font lines, the buttons.
    QCheckBox *settingsCheck(int check) const { return chkSettings[check]; }
    QComboBox *biggerFontList() const { return cmbBiggerFont; }
    QLabel *fontLabel(int slot) const { return lblFontName[slot]; }
    QCheckBox *fontStyleBox(int index) const { return CheckFonts[index]; }
    QPushButton *fontButton(int index) const { return cmdFontChange[index]; }
    QLabel *excelPathLabel() const { return lblExcelPath; }
    QPushButton *setPathButton() const { return cmdSetPath; }
    QPushButton *userDataButton(int index) const { return cmdUserData[index]; }
    QPushButton *languageButton() const { return cmdLanguage; }

signals:
    // The user's options were written back: the window shows them (captions, clock,
    // minimise picture).
    void userOptionsChanged();
    // Another language or time format was chosen and loaded: every text is set again.
    void languageChanged();
    // The logged-in user was deleted: the session ends.
    void userDeleted();

private:
    void Settings_LanguageChange();
    void Settings_SheetProgramChoose();
    // The font dialog for one of the four slots (warning first while every slot is standard).
    void Settings_FontChange(int slot);
    void Settings_RestoreDefaultFonts();
    void Settings_DeleteUser();

    Trainer &m_trainer;
    QWidget *m_body = nullptr;
    std::array<QGroupBox *, 6> frmEinstellungen{}; // 5 is the language selection
    std::array<QCheckBox *, SettingsCheckCount> chkSettings{};
    std::array<QLabel *, 4> lblFontName{};
    std::array<QLabel *, 4> lblFontSlot{};
    std::array<QCheckBox *, 8> CheckFonts{};
    std::array<QPushButton *, 5> cmdFontChange{};
    QLabel *lblBiggerFont = nullptr;
    QComboBox *cmbBiggerFont = nullptr;
    QLabel *lblExcelPath = nullptr;
    QPushButton *cmdSetPath = nullptr;
    std::array<QLabel *, 2> lblUserDataHelp{};
    std::array<QPushButton *, 2> cmdUserData{};
    QPushButton *cmdLanguage = nullptr;
};
