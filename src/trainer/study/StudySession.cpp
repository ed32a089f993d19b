#include "trainer/study/StudySession.h"

#include "trainer/study/MeaningSplit.h"

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Numbers.h"

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------------------------------
// Repetition queue

void StudyRepeatQueue::reset() {
    m_slots = {-1};
    m_filled = 0;
}

void StudyRepeatQueue::add(int position, int count) {
    if (count <= 0 || position < 0)
        return;
    qsizetype slot = m_slots.value(0, -1) == -1 ? 0 : m_slots.size();
    for (int i = 0; i < count; ++i, ++slot) {
        if (slot >= m_slots.size())
            m_slots.append(-1);
        if (m_slots[slot] == -1)
            ++m_filled;
        m_slots[slot] = position;
    }
}

int StudyRepeatQueue::takeNext(StudyRandom &random) {
    const qsizetype count = m_slots.size();
    if (m_filled == 0 || count == 0)
        return -1;
    // The last slot is never the start.
    const qsizetype start = count > 1 ? std::clamp<qsizetype>(random.draw(static_cast<int>(count - 1)), 0, count - 2) : 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype slot = (start + i) % count;
        if (m_slots[slot] != -1) {
            const int position = m_slots[slot];
            m_slots[slot] = -1;
            --m_filled;
            return position;
        }
    }
    return -1;
}

// ---------------------------------------------------------------------------------------
// Texts

QString Help_MaskText(const QString &text, int keep) {
    QString out = text;
    const qsizetype from = std::max(0, keep - 1);
    for (qsizetype i = out.size() < keep ? 0 : from; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c != u'(' && c != u')' && c != u' ' && c != u',')
            out[i] = u'*';
    }
    return out;
}

QString Study_HelpHint(const QString &answer) {
    QString head = answer;
    QString rest;
    const qsizetype comma = head.indexOf(u',');
    if (comma >= 0) {
        rest = Help_MaskText(head.mid(comma + 1), 1);
        head.truncate(comma + 1); // the comma stays with the head
    }
    // Words end behind each blank and keep it.
    QStringList words;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] == u' ') {
            words.append(head.mid(begin, i + 1 - begin));
            begin = i + 1;
        }
    }
    if (begin < head.size())
        words.append(head.mid(begin));
    for (QString &w : words)
        if (w.size() > 3)
            w = Help_MaskText(w, 4);
    QString hint = words.join(u' ');
    qsizetype lead = 0;
    while (lead < hint.size() && hint[lead] == u' ')
        ++lead;
    return hint.mid(lead) + rest;
}

QChar Study_InputCharacter(QChar typed) { return typed == u'"' ? QChar(u'\'') : typed; }

namespace {

QString trimRightBlanks(const QString &s) {
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    return s.left(end);
}

bool hasNonBlank(const QString &s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c != u' '; });
}

StudyTextPart plain(const QString &s) { return StudyTextPart::plain(s); }
StudyTextPart text(int no) { return StudyTextPart::text(no); }

} // namespace

// ---------------------------------------------------------------------------------------
// Session

StudySession::StudySession(const StudySettings &settings, StudyRandom &random, StudySessionPort &port,
                           StudyFonts fonts)
    : m_settings(settings), m_random(random), m_port(port), m_fonts(fonts) {}

const StudyVoc *StudySession::currentVoc() const {
    if (m_state == StudyState::Finished || m_currentIndex < 0 || m_currentIndex >= m_vocs.size())
        return nullptr;
    return &m_current;
}

void StudySession::start(const VocTable &table, const StudyUnit &unit) {
    stopQuestionTimer();
    stopRemarkTimer();
    m_asking = false;
    m_end = StudyEnd::None;
    m_unknown.clear();
    m_repeat.reset();
    m_repeatPhase = false;
    m_currentIndex = -1;
    m_rightCount = 0;
    m_fileName = unit.FileName;

    m_vocs = Study_ConvertVocs(table, m_settings, m_random, [this](int textNo) { m_port.status_Show(textNo); });
    m_timedOut = false;
    m_secondsLeft = 0;
    m_pendingNotice.clear();
    if (m_vocs.leftOut() > 0)
        m_pendingNotice = {text(2060), plain(u' ' + QString::number(m_vocs.leftOut()))};

    // Every unit, also the next one of a series, starts with the special-character pad closed.
    m_screen = StudyScreen{};
    m_keysTableIsLoaded = false;
    m_screen.inputVisible = m_settings.isAutomaticTest() || (!m_settings.isTest() && m_settings.ShowInputField);
    m_screen.repeatVisible = false;
    statsRefresh(0);

    if (m_vocs.isEmpty()) {
        finish(StudyEnd::NoMeaning); // nothing to ask, not even after the intro
        return;
    }
    if (!unit.Info.Intro.isEmpty() && m_settings.ShowUserHints) {
        clearScreen();
        m_screen.inputEnabled = false;
        m_screen.introVisible = true;
        m_screen.introText = unit.Info.Intro;
        m_state = StudyState::Intro;
        return;
    }
    goToNextVoc(-1);
}

void StudySession::introStart() {
    if (m_asking || m_state != StudyState::Intro)
        return;
    m_screen.introVisible = false;
    m_screen.inputEnabled = true;
    goToNextVoc(-1);
}

void StudySession::setInput(const QString &text) {
    if (m_screen.inputEnabled)
        m_screen.inputText = text;
}

void StudySession::goToNextVoc(int position) {
    m_currentIndex = position == -1 ? m_currentIndex + 1 : position;
    if (m_currentIndex < 0 || m_currentIndex >= m_vocs.size()) {
        // Nothing to ask (a unit without entries): the session cannot go on.
        finish(StudyEnd::NoMeaning);
        return;
    }
    clearScreen();
    m_screen.notice = std::exchange(m_pendingNotice, {});
    m_userGotHelp = false;
    m_current = m_vocs.at(m_currentIndex);
    const StudyVoc &voc = m_current;
    AnswerOptions options;
    options.ToOptional = m_settings.ToOptional;
    options.BracketsOptional = m_settings.BracketsOptional;
    m_forms = Study_AnwserFormsGetAll(StudyVoc_Answer(voc, m_settings.Direction), options);
    if (m_forms.isEmpty()) {
        finish(StudyEnd::NoMeaning); // the question list holds no such entry
        return;
    }
    m_screen.question = Study_QuestionLine(Study_QuestionFormsGetAll(StudyVoc_Question(voc, m_settings.Direction)),
                                           MeaningDisplay_FromSetting(m_settings.MeaningDisplay),
                                           [this](int count) { return m_random.draw(count); });
    statsRefresh(m_currentIndex); // the entries before this one are done
    repeatLeftRefresh(true);
    printQuestion();
}

void StudySession::printQuestion() {
    const StudyVoc &voc = m_current;
    if (m_settings.TimeLimit > 0 && m_settings.GradingMode == Grading_Automatic) {
        m_timedOut = false;
        m_secondsLeft = m_settings.TimeLimit;
        startQuestionTimer();
    }
    if (m_settings.isTest()) {
        m_state = m_settings.isManualTest() ? StudyState::ManualQuestion : StudyState::Asking;
        if (m_screen.inputVisible && m_screen.inputEnabled)
            m_port.input_Focus();
        const QuestionStatus status = Study_QuestionStatus(voc.Annotation, static_cast<int>(m_forms.size()),
                                                           MeaningsRequirement_FromSetting(m_settings.MeaningsRequired));
        setStatus(status.text, status.font, status.colour);
        m_screen.severalMeanings = status.severalMeaningsPicture;
        if (status.isRemark) {
            m_remarkLoopNo = 0;
            m_remarkTimerOn = true;
            m_port.remarkTimer_Start();
        }
    } else {
        m_state = StudyState::Learning;
        if (m_settings.ShowInputField) {
            m_screen.inputVisible = true;
            m_screen.inputText.clear();
            m_port.input_Focus();
        }
        showTranslation();
    }
}

void StudySession::showTranslation() {
    const StudyVoc &voc = m_current;
    m_screen.solution = Study_SolutionLine(m_forms);
    m_screen.pronunciation = pronunciationText(voc.Pronunciation);
    m_screen.pronunciationVisible = !m_screen.pronunciation.isEmpty();
    // The note, and below it the remark.
    QString note = voc.Annotation;
    if (const std::optional<QString> remark = Study_RemarkFromAnnotation(voc.Annotation))
        note = noteText(voc.Annotation) + QStringLiteral("\n\n") + *remark;
    m_screen.note = note;
    m_screen.noteVisible = hasNonBlank(note.remove(u'\n'));
}

QString StudySession::pronunciationText(const QString &text) const {
    if (text.isEmpty())
        return {};
    return m_fonts.pronunciationIsDefault ? u'[' + text + u']' : text;
}

QString StudySession::noteText(const QString &annotation) const {
    const qsizetype hash = annotation.indexOf(u'#');
    return hash >= 0 ? trimRightBlanks(annotation.left(hash)) : annotation;
}

void StudySession::clearScreen() {
    m_screen.picture = StudyPicture::None;
    m_screen.severalMeanings = false;
    m_screen.solution.clear();
    m_screen.pronunciation.clear();
    m_screen.pronunciationVisible = false;
    m_screen.padVisible = m_keysTableIsLoaded;
    if (m_settings.isManualTest()) {
        m_screen.manualShowVisible = true;
        m_screen.manualJudgeVisible = false;
    } else {
        m_screen.inputText.clear();
        m_screen.inputEnabled = true;
        if (m_settings.TimeLimit > 0) {
            m_screen.timeBarVisible = m_settings.ShowTimeBar;
            m_screen.timeBarPercent = 0;
        }
    }
    m_screen.note.clear();
    m_screen.noteVisible = false;
    setStatus({}, StudyFont::Default, StudyColour::White);
}

void StudySession::setStatus(StudyText text, StudyFont font, StudyColour colour) {
    stopRemarkTimer(); // a new text ends the blinking of a remark
    m_screen.status.text = std::move(text);
    m_screen.status.font = font;
    m_screen.status.colour = colour;
    m_screen.status.bold = false;
}

void StudySession::startQuestionTimer() {
    m_questionTimerOn = true;
    m_port.questionTimer_Start();
}

void StudySession::stopQuestionTimer() {
    if (!m_questionTimerOn)
        return;
    m_questionTimerOn = false;
    m_port.questionTimer_Stop();
}

void StudySession::stopRemarkTimer() {
    if (!m_remarkTimerOn)
        return;
    m_remarkTimerOn = false;
    m_port.remarkTimer_Stop();
}

void StudySession::enter() {
    if (busy())
        return;
    switch (m_state) {
    case StudyState::Asking: checkInput(); break;
    case StudyState::Outcome: proceed(); break;
    case StudyState::ManualQuestion: showWordMeaning(); break;
    case StudyState::ManualSolution: m_port.beep(); break;
    case StudyState::Learning: learningNext(); break;
    default: break; // the intro waits for its start button
    }
}

void StudySession::learningNext() {
    if (m_currentIndex >= m_vocs.size() - 1) {
        finish(StudyEnd::Closed); // learning has no results
        return;
    }
    goToNextVoc(-1);
}

void StudySession::checkInput() {
    stopQuestionTimer();
    stopRemarkTimer();
    const QString typed = m_screen.inputText;
    const MeaningsRequirement requirement = MeaningsRequirement_FromSetting(m_settings.MeaningsRequired);
    const AnswerJudgement judgement = Study_CheckInput(typed, m_forms, requirement);
    AnswerContext context;
    context.rightIgnoringCase =
        judgement.outcome != AnswerOutcome::Right && Study_RightIgnoringCase(typed, m_forms, requirement);
    context.hintTaken = m_userGotHelp;
    context.repetitionPhase = m_repeatPhase;
    context.timedOut = m_timedOut;
    context.acousticSignal = m_settings.AcousticSignal;
    const OutcomeDisplay display = Study_OutcomeDisplay(judgement, m_forms, typed, context);

    m_screen.inputEnabled = false;
    m_screen.padVisible = false;
    showSolution();
    m_screen.inputText = display.inputText;
    m_screen.picture = display.rightPicture ? StudyPicture::Right : StudyPicture::Wrong;
    if (display.countRight)
        ++m_rightCount;
    if (display.queueForRepeat)
        addToRepeat(m_currentIndex);
    if (display.beep)
        m_port.beep();
    StudyText status = {text(display.statusText), plain(QStringLiteral("\n"))};
    if (display.caseHintText)
        status += {text(display.caseHintText), plain(QStringLiteral("\n"))};
    status.append(text(display.statusSecondText));
    setStatus(std::move(status), StudyFont::Default, display.colour);
    m_state = StudyState::Outcome;
    statsRefresh(m_currentIndex + 1);
    repeatLeftRefresh(false);
}

void StudySession::showSolution() {
    const StudyVoc &voc = m_current;
    m_screen.solution = Study_SolutionLine(m_forms);
    m_screen.pronunciation = pronunciationText(voc.Pronunciation);
    m_screen.pronunciationVisible = !m_screen.pronunciation.isEmpty();
    if (!voc.Annotation.isEmpty()) {
        m_screen.note = noteText(voc.Annotation);
        m_screen.noteVisible = hasNonBlank(m_screen.note);
    }
}

void StudySession::proceed() {
    if (!m_repeatPhase && m_currentIndex < m_vocs.size() - 1) {
        goToNextVoc(-1);
    } else if (!m_repeatPhase && m_settings.RepeatCount <= 0) {
        finish(StudyEnd::Results);
    } else if (m_repeat.anyLeft()) {
        repeatUnknownVocs();
    } else {
        finish(StudyEnd::Results);
    }
}

void StudySession::repeatUnknownVocs() {
    m_repeatPhase = true;
    m_screen.repeatVisible = true;
    const int position = m_repeat.takeNext(m_random);
    if (position < 0) {
        finish(StudyEnd::Results);
        return;
    }
    goToNextVoc(position);
}

void StudySession::addToRepeat(int position) {
    m_repeat.add(position, m_repeatPhase ? 1 : m_settings.RepeatCount);
    // An unknown-words file is not a unit: its words are not collected again.
    if (m_fileName.endsWith(QStringLiteral(".lxu")) && position >= 0 && position < m_vocs.size())
        m_unknown.add(position == m_currentIndex ? m_current : m_vocs.at(position));
}

void StudySession::statsRefresh(int done) {
    if (m_repeatPhase)
        return;
    const int total = static_cast<int>(m_vocs.size());
    // The label names the entry shown (the first one before it is shown); the bar shows
    // how many are done.
    const int shown = std::clamp(m_currentIndex + 1, std::min(1, total), total);
    m_screen.progressLabel = {text(TextNo(341)), plain(QStringLiteral(" (") + QString::number(shown) + u' '), text(TextNo(350)),
                              plain(u' ' + QString::number(total) + u')')};
    m_screen.successLabel = {text(TextNo(342)), plain(QStringLiteral(" (") + QString::number(m_rightCount) + u' '), text(TextNo(351)),
                             plain(QStringLiteral(")"))};
    m_screen.progressPercent = total > 0 ? static_cast<int>(Round_HalfEven(100LL * done, total)) : 0;
    m_screen.successPercent = total > 0 ? static_cast<int>(Round_HalfEven(100LL * m_rightCount, total)) : 0;
}

void StudySession::repeatLeftRefresh(bool currentPending) {
    if (!m_repeatPhase) {
        m_screen.repeatLeft.clear();
        return;
    }
    const qsizetype left = m_repeat.filledCount() + (currentPending ? 1 : 0);
    m_screen.repeatLeft = {plain(QString::number(left) + u' '), text(TextNo(2121))};
}

void StudySession::hint() {
    if (busy() || m_state != StudyState::Asking || !m_screen.inputEnabled)
        return;
    m_userGotHelp = true;
    const StudyVoc &voc = m_current;
    const QString hint = Study_HelpHint(StudyVoc_Answer(voc, m_settings.Direction));
    const bool foreignAnswer = m_settings.Direction == Direction_NativeToForeign;
    const bool answerFontIsDefault = foreignAnswer ? m_fonts.foreignIsDefault : m_fonts.nativeIsDefault;
    if (!answerFontIsDefault)
        setStatus({plain(hint)}, foreignAnswer ? StudyFont::Foreign : StudyFont::Native, StudyColour::Teal);
    else
        setStatus({text(TextNo(355)), plain(QStringLiteral(" \"") + hint + u'"')}, StudyFont::Default,
                  StudyColour::Teal);
}

void StudySession::togglePad() {
    if (busy() || !m_screen.inputVisible || !m_screen.inputEnabled)
        return;
    if (m_state != StudyState::Asking && m_state != StudyState::Learning)
        return;
    m_keysTableIsLoaded = !m_keysTableIsLoaded;
    m_screen.padVisible = m_keysTableIsLoaded;
}

void StudySession::showWordMeaning() {
    showSolution();
    m_screen.manualShowVisible = false;
    m_screen.manualJudgeVisible = true;
    m_state = StudyState::ManualSolution;
}

void StudySession::manualShow() {
    if (busy() || m_state != StudyState::ManualQuestion)
        return;
    showWordMeaning();
}

void StudySession::manualKnown() {
    if (busy() || m_state != StudyState::ManualSolution)
        return;
    if (!m_repeatPhase) {
        ++m_rightCount;
        statsRefresh(m_currentIndex + 1);
    }
    proceed();
}

void StudySession::manualNotKnown() {
    if (busy() || m_state != StudyState::ManualSolution)
        return;
    if (m_settings.AcousticSignal)
        m_port.beep();
    addToRepeat(m_currentIndex);
    statsRefresh(m_currentIndex + 1);
    proceed();
}

void StudySession::escape() {
    if (busy())
        return;
    const bool timerWasRunning = m_questionTimerOn;
    stopQuestionTimer();
    m_asking = true;
    const bool quit = m_port.askQuit();
    m_asking = false;
    if (m_state == StudyState::Finished)
        return;
    if (!quit) {
        if (timerWasRunning)
            startQuestionTimer(); // runs on with the seconds it had left
        return;
    }
    finish(m_repeatPhase ? StudyEnd::Results : StudyEnd::Closed);
}

void StudySession::tick() {
    if (busy() || !m_questionTimerOn)
        return;
    if (m_secondsLeft > 1) {
        --m_secondsLeft;
        const int limit = std::max(1, m_settings.TimeLimit);
        m_screen.timeBarPercent =
            std::clamp(static_cast<int>(Round_HalfEven(100LL * (limit - m_secondsLeft), limit)), 0, 100);
        return;
    }
    m_screen.timeBarPercent = 100;
    m_timedOut = true;
    stopQuestionTimer();
    if (m_state == StudyState::Asking)
        checkInput(); // the typed text is judged
    else if (m_state == StudyState::Learning)
        learningNext();
}

void StudySession::remarkTick() {
    if (m_asking || m_state == StudyState::Finished || !m_remarkTimerOn)
        return;
    ++m_remarkLoopNo;
    const bool blink = m_screen.status.colour != StudyColour::Blink;
    m_screen.status.colour = blink ? StudyColour::Blink : StudyColour::White;
    m_screen.status.bold = blink;
    if (m_remarkLoopNo >= 4) {
        m_remarkTimerOn = false;
        m_port.remarkTimer_Stop();
        m_remarkLoopNo = 0;
        m_screen.status.colour = StudyColour::White;
        m_screen.status.bold = false;
    }
}

void StudySession::finish(StudyEnd end) {
    stopQuestionTimer();
    stopRemarkTimer();
    m_state = StudyState::Finished;
    m_end = end;
    m_screen.inputEnabled = false;
    // Each port call is the last thing done: the results window may start the session
    // again with the next unit of a series.
    switch (end) {
    case StudyEnd::Results: m_port.results_Open(); break;
    case StudyEnd::NoMeaning:
        m_port.message_Show(TextNo(352));
        m_port.window_Close();
        break;
    case StudyEnd::Closed: m_port.window_Close(); break;
    case StudyEnd::None: break;
    }
}

// ---------------------------------------------------------------------------------------
// Layout

StudyLayout Study_Layout(const StudySettings &settings, int screenWidthPixels, bool showKeyHelp,
                         const QString &fullPath, const QString &dataRoot) {
    StudyLayout l;
    const bool wide = screenWidthPixels >= 1024;
    l.backgroundVisible = wide;
    l.keyHelpToggleAllowed = wide;
    l.keyHelpVisible = wide && showKeyHelp;
    l.timeBarVisible = settings.TimeLimit > 0 && settings.ShowTimeBar && !settings.isManualTest();
    if (!settings.isTest()) {
        l.pronunciationLineVisible = false;
        l.inputVisible = settings.ShowInputField;
        l.successVisible = false;
        l.statusVisible = false;
        l.keyHelpTexts = {TextNo(304), TextNo(305), TextNo(301), TextNo(303)};
        l.keyHelpHintVisible = false;
        l.keyHelpPadVisible = settings.ShowInputField;
    } else {
        l.keyHelpTexts = {TextNo(300), TextNo(302), TextNo(301), TextNo(303)};
        if (settings.isManualTest()) {
            l.keyHelpEnterVisible = false;
            l.keyHelpHintVisible = false;
            l.keyHelpPadVisible = false;
            l.inputVisible = false;
        }
    }
    QString name = Path_RelativeToDataRoot(fullPath, dataRoot);
    const bool unknownWords = name.endsWith(QStringLiteral(".lx1"));
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > name.lastIndexOf(u'\\'))
        name.truncate(dot);
    l.unitLabel = {StudyTextPart::plain(name)};
    if (unknownWords)
        l.unitLabel += {StudyTextPart::plain(QStringLiteral(" ")), StudyTextPart::text(343)};
    return l;
}
