#pragma once

#include "trainer/study/widgets/StudyPage.h"

class QLabel;

// The learning page of the main window (inside frmFrame(1)): the unit chosen for
// learning, the options of the session, the option set box and the start button. The
// page shows and edits control values (LearnPageState); the commands that open other
// windows are signals the main window routes.
class LearningPage : public StudyPage<LearnPageState> {
    Q_OBJECT
public:
    // unit is the session's unit chosen for learning; the page shows it.
    explicit LearningPage(const LearnUnit &unit, QWidget *parent = nullptr);

    LearnPageState state() const override;

signals:
    void startClicked();      // CMDAction(10): Study_ProcessBegin
    void chooseUnitClicked(); // CMDAction(9): the unit manager for learning
    void tasksClicked();      // CMDAction(21): the task window

private:
    QGroupBox *unitFrame_Build() override;
    void options_Build(const StudyPageOptions &options) override;
    // The unit label and the start button.
    void unit_Show() override;
    void controls_Set(const LearnPageState &state) override;
    void controls_Show() override;

    const LearnUnit &m_unit;
    QLabel *lblUnit = nullptr; // lblLabel(3)
};
