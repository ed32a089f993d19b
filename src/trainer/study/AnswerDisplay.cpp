#include "trainer/study/AnswerDisplay.h"

std::optional<QString> Study_RemarkFromAnnotation(QStringView annotation) {
    const qsizetype hash = annotation.indexOf(u'#');
    if (hash < 0)
        return std::nullopt;
    qsizetype begin = hash + 1;
    while (begin < annotation.size() && annotation[begin] == u' ')
        ++begin;
    return annotation.sliced(begin).toString();
}

QuestionStatus Study_QuestionStatus(QStringView annotation, int answerCount, const MeaningsRequirement &requirement) {
    QuestionStatus status;
    if (const std::optional<QString> remark = Study_RemarkFromAnnotation(annotation)) {
        status.isRemark = true;
        status.remark = *remark;
        status.font = AnswerFontSlot::Annotation;
        return status;
    }
    switch (requirement.kind) {
    case MeaningsRequirement::Kind::All:
        if (answerCount <= 1) {
            status.firstText = 344;
        } else {
            status.firstText = 345;
            status.hasNumber = true;
            status.number = answerCount;
            status.secondText = 346;
            status.severalMeaningsPicture = true;
        }
        break;
    case MeaningsRequirement::Kind::One:
        status.firstText = 347;
        break;
    case MeaningsRequirement::Kind::Percent:
        status.firstText = 348;
        status.hasNumber = true;
        status.number = Meanings_RequiredCount(answerCount, requirement);
        status.secondText = 349;
        status.severalMeaningsPicture = status.number > 1;
        break;
    }
    return status;
}

QString QuestionStatus_HintText(const QuestionStatus &status, const std::function<QString(int)> &text) {
    if (status.isRemark)
        return status.remark;
    QString out = text(status.firstText);
    if (status.hasNumber)
        out += u' ' + QString::number(status.number) + u' ' + text(status.secondText);
    return out;
}

OutcomeDisplay Study_OutcomeDisplay(const AnswerJudgement &judgement, const QList<AnswerForm> &forms,
                                    const QString &typed, const AnswerContext &context) {
    OutcomeDisplay display;
    display.outcome = judgement.outcome;
    QStringList meanings;
    meanings.reserve(forms.size());
    for (const AnswerForm &form : forms)
        meanings.append(form.Meaning);
    display.solutionLine = meanings.join(QStringLiteral(", "));

    switch (judgement.outcome) {
    case AnswerOutcome::Right:
        display.inputText = typed;
        display.rightPicture = true;
        display.queueForRepeat = context.hintTaken;
        display.countRight = !context.hintTaken && !context.repetitionPhase;
        display.statusText = context.hintTaken ? 357 : 359;
        display.colour = kColourRight;
        break;
    case AnswerOutcome::Incomplete:
        display.inputText = typed + QStringLiteral("   + [") + judgement.missing.join(QStringLiteral(", ")) + u']';
        display.queueForRepeat = true;
        display.beep = context.acousticSignal;
        display.statusText = context.timedOut ? 360 : 361;
        break;
    case AnswerOutcome::Wrong:
        display.inputText = judgement.wrong.join(QStringLiteral(", "));
        display.queueForRepeat = true;
        display.beep = context.acousticSignal;
        display.statusText = 362;
        break;
    }
    return display;
}
