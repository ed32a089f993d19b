#pragma once

#include "trainer/ui/GuidedTour.h"

#include <QFrame>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Trainer;

// The guided tour's panel at the bottom of the main window: the text of the step (or the
// list of chapters), continue, back and close. Its buttons take no focus, so that the
// learner can go on typing in the editor while the tour runs.
class TourPanel : public QFrame {
    Q_OBJECT
public:
    TourPanel(Trainer &trainer, QWidget *parent);

    // Shows the panel at the tour's first step.
    void Tour_Start();
    // Close: asks whether the tour should start again at the next login (Yes, No), or
    // whether it goes on (Cancel). False when it goes on.
    bool Tour_Quit();
    // Hides the panel without a question (log-out).
    void Tour_Hide();
    bool isRunning() const { return isVisible(); }
    // Centres the panel at the bottom of its parent.
    void Tour_Place();
    void Texts_Apply();

    // Runs after continue and back (the main window gives the editor's list the focus).
    void setAfterStep(std::function<void()> afterStep) { m_afterStep = std::move(afterStep); }
    // Runs after the learner's answer to the close question changed the tour's setting.
    void setSettingChanged(std::function<void()> changed) { m_settingChanged = std::move(changed); }

    QPlainTextEdit *textBox() const { return txtTour; }
    QComboBox *chapterList() const { return cmbTourChapters; }
    QLabel *chapterCaption() const { return lblTourCaption; }
    QPushButton *continueButton() const { return cmdTour[0]; }
    QPushButton *backButton() const { return cmdTour[1]; }
    QPushButton *closeButton() const { return cmdTourClose; }
    const GuidedTour &tour() const { return m_tour; }

private:
    void Tour_LoadChapter();
    void Tour_Step(bool forward);

    Trainer &m_trainer;
    GuidedTour m_tour;
    std::function<void()> m_afterStep;
    std::function<void()> m_settingChanged;

    QPlainTextEdit *txtTour = nullptr;
    QComboBox *cmbTourChapters = nullptr;
    QLabel *lblTourCaption = nullptr;
    QPushButton *cmdTour[2] = {};
    QPushButton *cmdTourClose = nullptr;
};
