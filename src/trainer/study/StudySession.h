#pragma once

#include "shared/lang/LangTexts.h"
#include "trainer/study/AnswerCheck.h"
#include "trainer/study/AnswerDisplay.h"
#include "trainer/study/StudyOptions.h"
#include "trainer/study/StudyQuestions.h"
#include "trainer/study/StudyRandom.h"

#include <QList>
#include <QString>
#include <QStringList>

// One study session as logic: learning (entries shown with their solution, paged through),
// an automatic test (typed answers judged) or a manual test (the learner judges himself),
// the repetition of the words not known, and the end of the session. Questions are split
// into meanings and answers judged by AnswerCheck; what a question and an outcome show
// comes from AnswerDisplay. The study window
// forwards keys, clicks and timer ticks to StudySession, carries out what the session asks
// through StudySessionPort (beep, timers, the quit question, closing, the results) and
// draws StudyScreen after every call.

// ---------------------------------------------------------------------------------------
// The repetition queue: slots holding positions in the question list, -1 for an empty slot.

class StudyRepeatQueue {
public:
    StudyRepeatQueue() { reset(); }

    // One empty slot.
    void reset();
    // Writes position into count slots: from slot 0 when it is empty, else behind the last.
    void add(int position, int count);
    // Some slot holds a position (WordsLeftToRepeat).
    bool anyLeft() const { return m_filled > 0; }
    // The number of filled slots: the repetitions still to come.
    qsizetype filledCount() const { return m_filled; }
    // Draws a start slot among all slots but the last, searches forward from it (wrapping
    // around) for a filled slot, empties it and returns its position; -1 when all are empty.
    int takeNext(StudyRandom &random);

    const QList<int> &slotList() const { return m_slots; }

private:
    QList<int> m_slots;
    qsizetype m_filled = 0;
};

// ---------------------------------------------------------------------------------------
// Masking of the hint (F1): every character from position keep (1-based) to the end
// becomes "*", except "(", ")", blank and ","; a text shorter than keep is masked from
// its first character.
QString Help_MaskText(const QString &text, int keep);

// The hint for an answer text: the text after the first comma masked entirely; every word
// of the rest longer than 3 characters masked from its 4th. "to go, to walk" gives
// "to  go, ** ****", "house" gives "hou**".
QString Study_HelpHint(const QString &answer);

// A typed double quote becomes an apostrophe, so that no double quote reaches an answer.
QChar Study_InputCharacter(QChar typed);

// ---------------------------------------------------------------------------------------
// What the study window shows.

enum class StudyPicture { None, Right, Wrong };

struct StudyStatusLine {
    StudyText text; // pieces joined in order; "\n" pieces are line breaks
    StudyFont font = StudyFont::Default;
    StudyColour colour = StudyColour::White;
    bool bold = false;
};

struct StudyScreen {
    bool introVisible = false; // the intro panel with the unit's intro text
    QString introText;

    QString question;          // first card line
    QString solution;          // second card line
    QString pronunciation;     // third card line, formatted
    bool pronunciationVisible = false;
    QString note;              // the annotation box and its picture
    bool noteVisible = false;
    StudyPicture picture = StudyPicture::None;
    bool severalMeanings = false;

    bool inputVisible = false;
    bool inputEnabled = false;
    QString inputText;
    bool padVisible = false;            // the special-character pad
    bool manualShowVisible = false;     // "show the solution"
    bool manualJudgeVisible = false;    // "known" and "not known"
    bool timeBarVisible = false;
    int timeBarPercent = 0;
    bool repeatVisible = false;         // the repetition picture
    // During the repetition phase: how many questions are left, the one asked included.
    StudyText repeatLeft;

    StudyStatusLine status;
    // A note below the status line while the first entry is shown: how many entries of the
    // unit were left out because they have no answer in the direction asked.
    StudyText notice;

    // Statistics (frozen during the repetition phase). The progress label names the
    // entry shown ("1 of 7" on the first); its bar shows how many are done.
    StudyText progressLabel;
    int progressPercent = 0;
    StudyText successLabel;
    int successPercent = 0;
};

// Whether the user's fonts differ in name from the default font: pronunciations are then
// shown without brackets, and the hint alone in the answer's font.
struct StudyFonts {
    bool foreignIsDefault = true;
    bool nativeIsDefault = true;
    bool pronunciationIsDefault = true;
};

// What the session asks of its window.
class StudySessionPort {
public:
    virtual ~StudySessionPort() = default;
    virtual void beep() {}
    // The question timer: tick() every 1000 ms while it runs.
    virtual void questionTimer_Start() {}
    virtual void questionTimer_Stop() {}
    // The remark timer: remarkTick() every 600 ms while it runs.
    virtual void remarkTimer_Start() {}
    virtual void remarkTimer_Stop() {}
    virtual void input_Focus() {}
    // Text 356 as a yes/no question; true for yes.
    virtual bool askQuit() = 0;
    // An information message with a text number (352: a unit without any entry to ask).
    virtual void message_Show(int textNo) { (void)textNo; }
    // The status line shows text textNo at once while the question list is built (0 clears it).
    virtual void status_Show(int textNo) { (void)textNo; }
    // The session is over with results: opens the results window (which may start the
    // session again with the next unit of a series).
    virtual void results_Open() {}
    // The session is over without results: closes the study window.
    virtual void window_Close() {}
};

enum class StudyState {
    Idle,           // not started
    Intro,          // the intro panel is shown
    Asking,         // automatic test: a question waits for its answer
    Outcome,        // automatic test: the judged answer is shown
    ManualQuestion, // manual test: the question is shown, the solution not yet
    ManualSolution, // manual test: the solution is shown, the learner judges
    Learning,       // learning: an entry with its solution is shown
    Finished,       // over; see end()
};

enum class StudyEnd { None, Results, Closed, NoMeaning };

class StudySession {
public:
    StudySession(const StudySettings &settings, StudyRandom &random, StudySessionPort &port, StudyFonts fonts = {});

    // Study_Start: builds the question list of the unit and begins (with the intro panel
    // when the unit has an intro and the options show it). Runs again for each unit of a
    // test series; the special-character pad starts closed. A unit without any entry that
    // can be asked ends the session at once with text 352.
    void start(const VocTable &table, const StudyUnit &unit);

    // The start button of the intro panel. Nothing else leaves the intro.
    void introStart();
    // The text of the input box, whenever it changes.
    void setInput(const QString &text);
    // Enter: judges the answer while a question is asked, goes on after an outcome, shows
    // the solution in a manual test, pages on in learning; ignored during the intro.
    void enter();
    // F1: the hint, while the input box takes an answer in an automatic test.
    void hint();
    // F2: shows or hides the special-character pad while the input box is visible and enabled.
    void togglePad();
    // Manual test buttons.
    void manualShow();
    void manualKnown();
    void manualNotKnown();
    // Escape: the quit question.
    void escape();
    // Timer ticks; a tick while its timer is not meant to run is ignored.
    void tick();
    void remarkTick();

    // Backspace in the input box empties it at once (learning).
    bool backspaceClearsInput() const { return !m_settings.isTest(); }
    // A pad button may insert its character (only while the input box is enabled).
    bool padInsertAllowed() const { return m_screen.inputVisible && m_screen.inputEnabled; }

    const StudyScreen &screen() const { return m_screen; }
    StudyState state() const { return m_state; }
    StudyEnd end() const { return m_end; }
    const StudySettings &settings() const { return m_settings; }

    // What the results need.
    int rightCount() const { return m_rightCount; }
    int totalCount() const { return static_cast<int>(m_vocs.size()); }
    const StudyUnknownList &unknownWords() const { return m_unknown; }

    // The session's state, for the window and for tests.
    int currentIndex() const { return m_currentIndex; }
    bool repeatPhase() const { return m_repeatPhase; }
    bool timedOut() const { return m_timedOut; }
    int secondsLeft() const { return m_secondsLeft; }
    bool userGotHelp() const { return m_userGotHelp; }
    bool keysTableIsLoaded() const { return m_keysTableIsLoaded; }
    int remarkLoopNo() const { return m_remarkLoopNo; }
    bool questionTimerRunning() const { return m_questionTimerOn; }
    bool remarkTimerRunning() const { return m_remarkTimerOn; }
    const StudyRepeatQueue &repeatQueue() const { return m_repeat; }
    const StudyQuestionList &questions() const { return m_vocs; }
    // The entry shown, or nullptr before the first and after the end.
    const StudyVoc *currentVoc() const;

private:
    void goToNextVoc(int position);
    void clearScreen();
    void printQuestion();
    void showTranslation();
    void showWordMeaning();
    void checkInput();
    void proceed();
    void repeatUnknownVocs();
    void addToRepeat(int position);
    // done: the entries of the main pass that are answered or shown and left.
    void statsRefresh(int done);
    void repeatLeftRefresh(bool currentPending);
    void learningNext();
    void finish(StudyEnd end);
    void setStatus(StudyText text, StudyFont font, StudyColour colour);
    void startQuestionTimer();
    void stopQuestionTimer();
    void stopRemarkTimer();
    QString pronunciationText(const QString &text) const;
    QString noteText(const QString &annotation) const;
    void showSolution();
    bool busy() const { return m_asking || m_state == StudyState::Finished || m_state == StudyState::Idle; }

    StudySettings m_settings;
    StudyRandom &m_random;
    StudySessionPort &m_port;
    StudyFonts m_fonts;

    StudyState m_state = StudyState::Idle;
    StudyEnd m_end = StudyEnd::None;
    StudyScreen m_screen;

    StudyQuestionList m_vocs;
    StudyVoc m_current; // the entry at m_currentIndex
    QString m_fileName;
    StudyUnknownList m_unknown;
    StudyRepeatQueue m_repeat;
    StudyText m_pendingNotice; // shown with the first entry
    QList<AnswerForm> m_forms; // the accepted forms of the current entry's answer

    int m_rightCount = 0;
    int m_currentIndex = -1;
    bool m_repeatPhase = false;
    bool m_timedOut = false;
    int m_secondsLeft = 0;
    bool m_userGotHelp = false;
    int m_remarkLoopNo = 0;
    bool m_keysTableIsLoaded = false;
    bool m_questionTimerOn = false;
    bool m_remarkTimerOn = false;
    bool m_asking = false; // the quit question is open
};

// ---------------------------------------------------------------------------------------
// The fixed parts of the study window's layout.

struct StudyLayout {
    bool backgroundVisible = false;   // screens at least 1024 pixels wide
    bool keyHelpVisible = false;      // wide screens with the user's key-help setting on
    bool keyHelpToggleAllowed = false; // F3 works on wide screens only
    bool pronunciationLineVisible = true;
    bool inputVisible = true;
    bool successVisible = true;       // success label and bar
    bool statusVisible = true;
    bool timeBarVisible = false;
    int progressLabelText = TextNo(341);
    int successLabelText = TextNo(342);
    int timeLabelText = TextNo(340);
    QList<int> keyHelpTexts;          // the items of the key-help bar in order
    bool keyHelpEnterVisible = true;
    bool keyHelpHintVisible = true;
    bool keyHelpPadVisible = true;
    int introLabelText = TextNo(363);
    int introStartText = TextNo(364);
    StudyText unitLabel;              // the studied file, top right
};

// The layout for a session; fullPath is the studied file (the series entry at UnitIndex,
// or the unit chosen for learning).
StudyLayout Study_Layout(const StudySettings &settings, int screenWidthPixels, bool showKeyHelp,
                         const QString &fullPath, const QString &dataRoot);

