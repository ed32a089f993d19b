#pragma once

#include "shared/settings/UserSettings.h"
#include "trainer/study/OptionSets.h"
#include "trainer/study/StudyOptions.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class StudyPageOptionDialogs;

// The test page of the main window (inside frmFrame(2)): the units of a test series, the
// options of the test, the option set box and the start button. The page shows and edits
// control values (TestPageState); the rules that tie the controls together come from the
// study options. The commands that open other windows are signals the main window routes.
class TestPage : public QWidget {
    Q_OBJECT
public:
    // units is the session's test series; the page shows it and removes from it.
    explicit TestPage(TestUnitList &units, QWidget *parent = nullptr);

    // Applies the interface texts of the loaded pack.
    void GUI_ApplyTexts();

    // The values of the controls, and setting them (as an option set is applied: the box
    // keeps its entry).
    TestPageState state() const;
    void setState(const TestPageState &state);
    // Study_GetSettings of this page.
    StudySettings Study_GetSettings() const { return ::Study_GetSettings(state()); }

    // Settings_ShowSelectedUnit: the list of the series, the start and remove buttons.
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

    QPushButton *cmdStart() const { return CMDAction[6]; }

signals:
    void startClicked();   // CMDAction(6): Study_ProcessBegin
    void addUnitClicked(); // CMDAction(7): the unit manager for the test list
    void tasksClicked();   // CMDAction(20): the task window

protected:
    // Enter starts the session (see StudyPage_Enter).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Build();
    void option_Changed(QObject *control);
    void enabled_Show();
    void sliderLabels_Show();
    void optionSheets_Show();
    void optionSheets_Select(int index);
    void saveOptionSet();
    void manageOptionSets();
    void removeUnit();
    void listSelection_Changed();
    int selectedRow() const;

    TestUnitList &m_units;
    QString m_dataRoot;
    QString m_optionsDir;
    OptionSheetBox m_box{OptionSetKind::Test};
    StudyPageOptionDialogs *m_dialogs = nullptr;
    bool m_applying = false; // the controls are being set by the program

    std::array<QRadioButton *, 12> optOption{};
    std::array<QCheckBox *, 8> chkCheck{};
    std::array<QSlider *, 4> Slider{};  // 0, 1, 3 used
    std::array<QLabel *, 3> lblLabel{}; // 0 tolerance, 1 repetitions, 2 seconds
    std::array<QPushButton *, 21> CMDAction{}; // 5, 6, 7, 8, 19, 20 used
    std::array<QGroupBox *, 20> frmAbfrage{};  // 0 to 8, 16, 18, 19 used
    std::array<QLabel *, 3> lblhelp{};
    QGroupBox *frmHelp = nullptr;
    QListWidget *lstListFiles = nullptr;
    QComboBox *cmbOptionSheets = nullptr;
};
