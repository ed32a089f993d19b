#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct Assistant;

// Opens the Assistant's file dialog to choose an alarm sound (purpose 3); the chosen
// file, or empty text when nothing was chosen.
using SoundFileChooser = std::function<QString(QWidget *parent)>;

// The Assistant's settings dialog for the logged-in learner: start, auto-insert, the
// alarm sound, the fonts and the start with the desktop session. Take-over checks the
// values (Settings_Check), writes or removes the autostart entry and takes the values
// into the learner's record; the caller then saves the settings and applies the fonts.
// The font buttons change the learner's fonts at once, as the font dialog closes.
class frmSettings : public QDialog {
    Q_OBJECT
public:
    frmSettings(Assistant &assistant, SoundFileChooser chooseSoundFile, QWidget *parent);

    // Opens the dialog modally; true when the values were taken over.
    static bool edit(Assistant &assistant, SoundFileChooser chooseSoundFile, QWidget *parent);

    // The program the autostart entry starts (default: this program's own file).
    void setProgramPath(const QString &path) { m_programPath = path; }

    // Check boxes 0 to 11: 0 minimise at start, 1 auto-insert at start, 2 load the last
    // file, 3 save the file at the end, 4 alarm sound, 5 minimum length, 6 maximum length,
    // 7 maximum word count, 8 ignore line breaks, 9 ignore figures, 10 ignore web
    // addresses, 11 warn above 50 entries; 12 start with the desktop session.
    QCheckBox *checkBox(int index) const { return chkBoxes[index]; }
    // 0 minimum length, 1 maximum length, 2 maximum word count
    QSpinBox *numberBox(int index) const { return spnNumbers[index]; }
    QLineEdit *soundFileBox() const { return txtSoundFile; }
    QPushButton *soundFileButton() const { return cmdSoundFile; }
    // 0 single terms, 1 terms and phrases
    QRadioButton *detectionOption(int index) const { return optDetection[index]; }
    // 0 the trainer's fonts, 1 separate fonts
    QRadioButton *fontOption(int index) const { return optFonts[index]; }
    QLineEdit *fontNameBox(int row) const { return txtFontNames[row]; }
    QCheckBox *fontBoldBox(int row) const { return chkBold[row]; }
    QCheckBox *fontItalicBox(int row) const { return chkItalic[row]; }
    QPushButton *fontButton(int row) const { return cmdFonts[row]; }
    QPushButton *defaultFontsButton() const { return cmdDefaultFonts; }
    QPushButton *takeOverButton() const { return cmdOK; }
    QPushButton *cancelButton() const { return cmdCancel; }

private:
    void GUI_Output();
    void GUI_LoadSettings();
    bool GUI_SaveSettings();
    void Controls_Enable();
    void Fonts_Show();
    void SoundFile_Choose();
    void Font_Change(int row);
    void Fonts_SetDefault();

    Assistant &m_assistant;
    SoundFileChooser m_chooseSoundFile;
    QString m_programPath;

    std::array<QGroupBox *, 7> fraFrames{};
    std::array<QCheckBox *, 13> chkBoxes{};
    std::array<QSpinBox *, 3> spnNumbers{};
    QLineEdit *txtSoundFile = nullptr;
    QPushButton *cmdSoundFile = nullptr;
    std::array<QRadioButton *, 2> optDetection{};
    std::array<QRadioButton *, 2> optFonts{};
    std::array<QLabel *, 4> lblFontRows{};
    std::array<QLineEdit *, 4> txtFontNames{};
    std::array<QCheckBox *, 4> chkBold{};
    std::array<QCheckBox *, 4> chkItalic{};
    std::array<QPushButton *, 4> cmdFonts{};
    QPushButton *cmdDefaultFonts = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};
