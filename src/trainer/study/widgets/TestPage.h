#pragma once

#include "trainer/study/widgets/StudyPage.h"

class QGroupBox;
class QListWidget;

// The test page of the main window (inside frmFrame(2)): the units of a test series, the
// options of the test, the option set box and the start button. The page shows and edits
// control values (TestPageState); the rules that tie the controls together come from the
// study options. The commands that open other windows are signals the main window routes.
class TestPage : public StudyPage<TestPageState> {
    Q_OBJECT
public:
    // units is the session's test series; the page shows it and removes from it.
    explicit TestPage(TestUnitList &units, QWidget *parent = nullptr);

    TestPageState state() const override;

signals:
    void startClicked();   // CMDAction(6): Study_ProcessBegin
    void addUnitClicked(); // CMDAction(7): the unit manager for the test list
    void tasksClicked();   // CMDAction(20): the task window

private:
    void removeUnit();
    void listSelection_Changed();
    int selectedRow() const;
    QGroupBox *unitFrame_Build() override;
    void options_Build(const StudyPageOptions &options) override;
    // The list of the series, the start and remove buttons.
    void unit_Show() override;
    void controls_Set(const TestPageState &state) override;
    void controls_Show() override;

    TestUnitList &m_units;
    QGroupBox *frmRequired = nullptr;  // frmAbfrage(5): meanings required, time limit
    QGroupBox *frmTolerance = nullptr; // frmAbfrage(8): "to" and brackets
    QListWidget *lstListFiles = nullptr;
};
