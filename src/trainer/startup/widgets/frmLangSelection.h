#pragma once

#include "shared/lang/LanguagePack.h"
#include "shared/settings/AppSettings.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
class QToolButton;
class QWidget;

// The choice of the interface language and the time format. First the user picks German
// or English with one of two picture buttons; then a panel shows the list of installed
// language packs, the chosen pack's version and copyright, and the time format with a
// preview. The texts are fixed (German and English), since no pack is loaded yet.
//
// The time format: every selection of a pack (by a language button or in the pack list)
// selects that pack's default format; only at the opening does a stored format win over
// the default of the pack shown first.
class frmLangSelection : public QDialog {
    Q_OBJECT
public:
    // fromSettingsPage: opened from the settings page (exit means cancel) rather than on
    // the first start (exit means the program ends; the caller ends it).
    frmLangSelection(AppSettings &app, bool fromSettingsPage, QWidget *parent = nullptr);

    // Shows the dialog modally. True when LangPack and TimeFormatID were set (Start/OK);
    // false on Exit/Cancel, and when no language pack is installed (after telling so).
    static bool run(AppSettings &app, bool fromSettingsPage, QWidget *parent);

    // False when no language pack was found (the message has been shown).
    bool LanguagePacks_Load();

protected:
    // Escape (and a close request of the desktop) acts as the exit button.
    void reject() override { cmdExit_Click(); }

private:
    void cmdLang_Click(int index);
    void cmdAction_Click();
    void cmdExit_Click();
    void LanguagePack_ShowInfo(int index);
    void LanguagePack_SelectByName(const QString &word);
    void TimeFormat_ShowPreview(int index);

    AppSettings &m_app;
    bool m_fromSettingsPage;
    QList<LangPackInfo> m_packs;
    int LangSelection = -1;      // 0 German, -1 English

    QLabel *lblHeader = nullptr;
    QStackedLayout *m_pages = nullptr;
    QToolButton *cmdLang[2] = {nullptr, nullptr};
    QWidget *picLangSelect = nullptr;
    QComboBox *cmbLanguages = nullptr;
    QPlainTextEdit *txtCopyright = nullptr;
    QComboBox *cmbDateFormat = nullptr;
    QPlainTextEdit *txtDateFormat = nullptr;
    QLabel *lblLabels[7] = {};   // 1 to 6 used
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdAction = nullptr;
};
