#pragma once

#include "shared/settings/UserSettings.h"
#include "trainer/study/OptionSets.h"
#include "trainer/study/StudyOptions.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class StudyPageOptionDialogs;

// The learning page of the main window (inside frmFrame(1)): the unit chosen for
// learning, the options of the session, the option set box and the start button. The
// page shows and edits control values (LearnPageState); the commands that open other
// windows are signals the main window routes.
class LearningPage : public QWidget {
    Q_OBJECT
public:
    // unit is the session's unit chosen for learning; the page shows it.
    explicit LearningPage(const LearnUnit &unit, QWidget *parent = nullptr);

    // Applies the interface texts of the loaded pack.
    void GUI_ApplyTexts();

    // The values of the controls, and setting them (as an option set is applied: the box
    // keeps its entry).
    LearnPageState state() const;
    void setState(const LearnPageState &state);
    // Study_GetSettings of this page.
    StudySettings Study_GetSettings() const { return ::Study_GetSettings(state()); }

    // Settings_ShowSelectedUnit: the unit label and the start button.
    void Settings_ShowSelectedUnit(const QString &dataRoot);

    // Entering the page: the help frame per the user's help texts, the option set box
    // filled from the options folder with the last set used (or the standard set) applied.
    void Page_Enter(const QString &optionsDir, const UserSettings &user);
    // Leaving the page: the set now selected is remembered for the user.
    void Page_Leave(UserSettings &user) const;

    // General_OptionSheetsLoadList: refills the box and selects and applies the set of
    // that name (the standard set when there is none).
    void General_OptionSheetsLoadList(const QString &name);
    const OptionSheetBox &optionSheets() const { return m_box; }

    void setOptionDialogs(StudyPageOptionDialogs *dialogs) { m_dialogs = dialogs; }
    void setHelpVisible(bool visible);
    // The tasks button, shown while tasks handed over by the Assistant wait.
    void setTasksVisible(bool visible);

    QPushButton *cmdStart() const { return CMDAction[10]; }

signals:
    void startClicked();      // CMDAction(10): Study_ProcessBegin
    void chooseUnitClicked(); // CMDAction(9): the unit manager for learning
    void tasksClicked();      // CMDAction(21): the task window

protected:
    // Enter starts the session (see StudyPage_Enter).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Build();
    void option_Changed(QObject *control);
    void enabled_Show();
    void optionSheets_Show();
    void optionSheets_Select(int index);
    void saveOptionSet();
    void manageOptionSets();

    const LearnUnit &m_unit;
    QString m_dataRoot;
    QString m_optionsDir;
    OptionSheetBox m_box{OptionSetKind::Learning};
    StudyPageOptionDialogs *m_dialogs = nullptr;
    bool m_applying = false; // the controls are being set by the program

    std::array<QRadioButton *, 9> OPTOption2{};
    std::array<QCheckBox *, 11> chkCheck2{}; // 1, 4, 5, 10 used
    QSlider *Slider2 = nullptr;              // Slider(2)
    QLabel *lblSeconds = nullptr;            // lblLabel(4)
    QLabel *lblUnit = nullptr;               // lblLabel(3)
    std::array<QPushButton *, 22> CMDAction{}; // 9, 10, 11, 12, 21 used
    std::array<QGroupBox *, 21> frmAbfrage{};  // 9 to 15, 17, 20 used
    std::array<QLabel *, 6> lblhelp{};         // 3, 4, 5 used
    QGroupBox *frmHelp = nullptr;
    QComboBox *cmbOptionSheets = nullptr;
};
