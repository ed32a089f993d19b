#pragma once

#include "trainer/study/StudySession.h"

#include <QDialog>
#include <QTimer>

#include <functional>

#include <memory>

class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
struct Trainer;
class StudyBar;
class StudyInputBox;
class StudyKeyPad;
class FreshKeyGuard;

// The study window: a borderless window filling the screen that runs one learning or
// test session of StudySession over the unit in the study table. It forwards keys, clicks
// and timer ticks to the session and draws the session's screen after every call; at the
// end of a test it opens the results, and a test series goes on with its next unit in
// the same window. Shown modally with exec(); the session starts once per opening.
class frmStudyMain : public QDialog, private StudySessionPort {
    Q_OBJECT
public:
    // table: the unit to study (a series loads its next units into it). random: the draws
    // of the session (nullptr: a clock-seeded generator). The results store the learning
    // records of the session record.
    frmStudyMain(Trainer &trainer, VocTable &table, QWidget *parent = nullptr, StudyRandom *random = nullptr);
    ~frmStudyMain() override;

    // The running session (for the window's tests).
    const StudySession &session() const { return *m_session; }

    // Controls, for tests and screenshots.
    QLabel *cardLine(int i) const { return LBLCard[i]; }
    StudyInputBox *inputBox() const { return TXTTrans; }
    QLabel *statusLine() const { return lblStatus; }
    QPlainTextEdit *noteBox() const { return TXTComment; }
    QLabel *resultPicture() const { return IMGResult; }
    QLabel *severalMeaningsPicture() const { return imgSeveralMeanings; }
    QLabel *repeatPicture() const { return imgRepeat; }
    // How many questions of the repetition are left, beside the progress bar.
    QLabel *repeatLeftLabel() const { return lblRepeatLeft; }
    QWidget *introPanel() const { return picUserIntro; }
    QPlainTextEdit *introText() const { return txtUserInfo; }
    QPushButton *startButton() const { return cmdStart; }
    QToolButton *manualButton(int i) const { return btnManualTest[i]; }
    QLabel *barLabel(int i) const { return lblProgBar[i]; }
    StudyBar *bar(int i) const { return picProgBar[i]; }
    StudyKeyPad *keyPad() const { return picKeys; }
    QToolButton *padButton() const { return cmdPad; }
    QWidget *keyHelpBar() const { return picButtonBar; }
    QLabel *unitLabel() const { return lblUnitFileName; }
    QTimer &questionTimer() { return TimerStudy; }
    QTimer &remarkTimer() { return TimerRemark; }
    int beeps() const { return m_beeps; }
    // Which picture the result picture shows.
    StudyPicture shownPicture() const { return m_shownPicture; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

public slots:
    void reject() override; // Escape and closing go through the quit question
    void done(int result) override;

private:
    // StudySessionPort
    void beep() override;
    void questionTimer_Start() override { TimerStudy.start(); }
    void questionTimer_Stop() override { TimerStudy.stop(); }
    void remarkTimer_Start() override { TimerRemark.start(); }
    void remarkTimer_Stop() override { TimerRemark.stop(); }
    void input_Focus() override;
    bool askQuit() override;
    void message_Show(int textNo) override;
    void status_Show(int textNo) override;
    void results_Open() override;
    void window_Close() override;

    void Controls_Build();
    void Session_Create();
    void Study_Start();
    void Study_StartPending();
    void GUI_Initialize();
    void Settings_SetFont();
    void Layout_Place();
    void Screen_Show();
    void Status_PrintOut(const StudyStatusLine &status);
    void LBLCard_SetText(int line, const QString &text);
    void Results_Show();
    void KeyHelp_Toggle();
    // Runs a session call and draws the screen afterwards.
    template <class F>
    void act(F &&call);

    Trainer &m_trainer;
    VocTable &m_table;
    std::unique_ptr<StudyRandom> m_ownRandom;
    StudyRandom *m_random = nullptr;
    std::unique_ptr<StudySession> m_session;
    StudyLayout m_layout;
    FreshKeyGuard *m_keyGuard = nullptr;

    bool m_started = false;      // the session of this opening has been started
    bool m_startPending = false; // shown, waiting to be drawn before the session starts
    bool m_closeAllowed = false; // the session has ended: the window may close
    bool m_resultsOpen = false;
    bool m_keyHelpShown = false;
    int m_beeps = 0;
    StudyPicture m_shownPicture = StudyPicture::None;

    QLayout *m_outerLayout = nullptr;
    QWidget *picCardArea = nullptr;
    QWidget *picCard = nullptr;
    QScrollArea *cardScroll[2] = {};
    QLabel *LBLCard[3] = {};
    QWidget *cardSeparator[2] = {};
    StudyInputBox *TXTTrans = nullptr;
    QToolButton *cmdPad = nullptr;
    QLabel *IMGResult = nullptr;
    QLabel *imgSeveralMeanings = nullptr;
    QLabel *imgRepeat = nullptr;
    QLabel *lblRepeatLeft = nullptr;
    QLabel *lblStatus = nullptr;
    QWidget *picComment = nullptr;
    QLabel *IMGComment = nullptr;
    QPlainTextEdit *TXTComment = nullptr;
    QWidget *picManual = nullptr;
    QToolButton *btnManualTest[3] = {};
    QLabel *lblProgBar[3] = {};
    StudyBar *picProgBar[3] = {};
    QWidget *picUserIntro = nullptr;
    QLabel *lblUserInfo = nullptr;
    QPlainTextEdit *txtUserInfo = nullptr;
    QPushButton *cmdStart = nullptr;
    StudyKeyPad *picKeys = nullptr;
    QWidget *picButtonBar = nullptr;
    QWidget *keyHelpItem[4] = {};
    QLabel *lblKeyHelp[4] = {};
    QLabel *lblUnitFileName = nullptr;
    QTimer TimerStudy;
    QTimer TimerRemark;
};
