#include "trainer/study/AnswerDisplay.h"

#include "shared/lang/LangTexts.h"

Rgb StudyColour_Rgb(StudyColour colour) {
    switch (colour) {
    case StudyColour::Red: return {235, 85, 85};
    case StudyColour::Green: return {0, 160, 0};
    case StudyColour::Teal: return {70, 160, 146};
    case StudyColour::Blink: return {140, 173, 227};
    case StudyColour::White: break;
    }
    return {255, 255, 255};
}

std::optional<QString> Study_RemarkFromAnnotation(QStringView annotation) {
    const qsizetype hash = annotation.indexOf(u'#');
    if (hash < 0)
        return std::nullopt;
    qsizetype begin = hash + 1;
    while (begin < annotation.size() && annotation[begin] == u' ')
        ++begin;
    return annotation.sliced(begin).toString();
}

namespace {

StudyText hintWithNumber(int first, int number, int second) {
    return {StudyTextPart::text(first), StudyTextPart::plain(u' ' + QString::number(number) + u' '),
            StudyTextPart::text(second)};
}

} // namespace

QuestionStatus Study_QuestionStatus(QStringView annotation, int answerCount, const MeaningsRequirement &requirement) {
    QuestionStatus status;
    if (const std::optional<QString> remark = Study_RemarkFromAnnotation(annotation)) {
        status.isRemark = true;
        status.text = {StudyTextPart::plain(*remark)};
        status.font = StudyFont::Annotation;
        return status;
    }
    switch (requirement.kind) {
    case MeaningsRequirement::Kind::All:
        if (answerCount <= 1) {
            status.text = {StudyTextPart::text(TextNo(344))};
        } else {
            status.text = hintWithNumber(TextNo(345), answerCount, TextNo(346));
            status.severalMeaningsPicture = true;
        }
        break;
    case MeaningsRequirement::Kind::One:
        status.text = {StudyTextPart::text(TextNo(347))};
        break;
    case MeaningsRequirement::Kind::Percent: {
        const int required = Meanings_RequiredCount(answerCount, requirement);
        status.text = hintWithNumber(TextNo(348), required, TextNo(349));
        status.severalMeaningsPicture = required > 1;
        break;
    }
    }
    return status;
}

QString Study_SolutionLine(const QList<AnswerForm> &forms) {
    QStringList meanings;
    meanings.reserve(forms.size());
    for (const AnswerForm &form : forms)
        meanings.append(form.Meaning);
    return meanings.join(QStringLiteral(", "));
}

OutcomeDisplay Study_OutcomeDisplay(const AnswerJudgement &judgement, const QList<AnswerForm> &forms,
                                    const QString &typed, const AnswerContext &context) {
    OutcomeDisplay display;
    display.outcome = judgement.outcome;
    display.solutionLine = Study_SolutionLine(forms);

    switch (judgement.outcome) {
    case AnswerOutcome::Right:
        display.inputText = typed;
        display.rightPicture = true;
        display.queueForRepeat = context.hintTaken;
        display.countRight = !context.hintTaken && !context.repetitionPhase;
        display.statusText = context.hintTaken ? TextNo(357) : TextNo(359);
        display.colour = StudyColour::Green;
        break;
    case AnswerOutcome::Incomplete:
        display.inputText = typed + QStringLiteral("   + [") + judgement.missing.join(QStringLiteral(", ")) + u']';
        display.queueForRepeat = true;
        display.beep = context.acousticSignal;
        display.statusText = context.timedOut ? TextNo(360) : TextNo(361);
        break;
    case AnswerOutcome::Wrong:
        display.inputText = judgement.wrong.join(QStringLiteral(", "));
        display.queueForRepeat = true;
        display.beep = context.acousticSignal;
        display.statusText = TextNo(362);
        break;
    }
    if (judgement.outcome != AnswerOutcome::Right && context.rightIgnoringCase)
        display.caseHintText = TextNo(2120);
    return display;
}
