// The session's answer check, served by the meaning split and the answer judge.

#include "trainer/study/AnswerCheck.h"
#include "trainer/study/MeaningSplit.h"
#include "trainer/study/StudySession.h"

namespace {

class DefaultJudge final : public StudyJudgePort {
public:
    QStringList meanings(const QString &text) const override { return Meanings_Split(text); }

    int requiredCount(int n, int meaningsRequired) const override {
        return Meanings_RequiredCount(n, MeaningsRequirement_FromSetting(meaningsRequired));
    }

    StudyVerdict judge(const QString &input, const QString &answer, const StudySettings &settings) const override {
        AnswerOptions options;
        options.ToOptional = settings.ToOptional;
        options.BracketsOptional = settings.BracketsOptional;
        const QList<AnswerForm> forms = Study_AnwserFormsGetAll(answer, options);
        const AnswerJudgement j =
            Study_CheckInput(input, forms, MeaningsRequirement_FromSetting(settings.MeaningsRequired));
        StudyVerdict v;
        switch (j.outcome) {
        case AnswerOutcome::Right: v.outcome = StudyOutcome::Right; break;
        case AnswerOutcome::Incomplete: v.outcome = StudyOutcome::Incomplete; break;
        case AnswerOutcome::Wrong: v.outcome = StudyOutcome::Wrong; break;
        }
        v.wrong = j.wrong;
        v.missing = j.missing;
        return v;
    }
};

} // namespace

StudyJudgePort &StudyJudge_Default() {
    static DefaultJudge judge;
    return judge;
}
