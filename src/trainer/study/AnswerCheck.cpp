#include "trainer/study/AnswerCheck.h"

#include "shared/text/Blanks.h"
#include "shared/text/Numbers.h"
#include "trainer/study/MeaningSplit.h"

#include <QHash>

#include <algorithm>

QString Answer_WithoutFirstBrackets(QStringView text) {
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return Text_TrimBlanks(text);
    // The first ")" behind the "(": a ")" standing before it closes nothing.
    const qsizetype close = text.indexOf(u')', open + 1);
    if (close < 0)
        return Text_TrimBlanks(text.first(open));
    QString shortForm;
    shortForm.reserve(text.size() - (close - open + 1));
    shortForm.append(text.first(open));
    shortForm.append(text.sliced(close + 1));
    return Text_TrimBlanks(shortForm);
}

QList<AnswerForm> Study_AnwserFormsGetAll(QStringView answer, const AnswerOptions &options) {
    const QStringList meanings = Meanings_Split(answer);
    QList<AnswerForm> forms;
    forms.reserve(meanings.size());
    for (const QString &meaning : meanings) {
        AnswerForm form;
        form.Meaning = meaning;
        // Only a lower-case "to" and a blank: "To go" keeps its "To". Blanks that followed
        // the "to " go too, since no trimmed piece of an input could start with one.
        if (options.ToOptional && meaning.startsWith(QLatin1String("to ")))
            form.WithoutTo = Text_TrimBlanks(QStringView(meaning).sliced(3));
        if (options.BracketsOptional) {
            form.WithoutBrackets.append(meaning.contains(u'(') ? Answer_WithoutFirstBrackets(meaning) : QString());
            if (!form.WithoutTo.isEmpty()) {
                if (!form.WithoutBrackets.first().isEmpty())
                    form.WithoutBrackets.append(QString());
                if (form.WithoutTo.contains(u'('))
                    form.WithoutBrackets.last() = Answer_WithoutFirstBrackets(form.WithoutTo);
            }
        }
        forms.append(std::move(form));
    }
    return forms;
}

MeaningsRequirement MeaningsRequirement_FromSetting(int value) {
    if (value == 0)
        return MeaningsRequirement::all();
    if (value == 1)
        return MeaningsRequirement::one();
    return MeaningsRequirement::percentage(std::clamp(value, 0, 100));
}

int Meanings_RequiredCount(int n, const MeaningsRequirement &requirement) {
    switch (requirement.kind) {
    case MeaningsRequirement::Kind::All:
        return n;
    case MeaningsRequirement::Kind::One:
        return 1;
    case MeaningsRequirement::Kind::Percent:
        break;
    }
    const int percent = std::clamp(requirement.percent, 0, 100);
    return int(std::max<qint64>(1, Round_HalfEven(qint64(n) * percent, 100)));
}

namespace {

bool matchesShortForm(const AnswerForm &form, QStringView piece) {
    for (const QString &shortForm : form.WithoutBrackets)
        if (!shortForm.isEmpty() && shortForm == piece)
            return true;
    return !form.WithoutTo.isEmpty() && form.WithoutTo == piece;
}

// Matching by scanning the forms: for the few pieces and meanings of an ordinary answer.
class ScanMatcher {
public:
    ScanMatcher(const QList<AnswerForm> &forms, const QList<bool> &taken) : m_forms(forms), m_taken(taken) {}

    int match(QStringView piece) const {
        int anyFull = -1;
        for (int i = 0; i < m_forms.size(); ++i) {
            if (m_forms[i].Meaning != piece)
                continue;
            if (!m_taken[i])
                return i;
            if (anyFull < 0)
                anyFull = i;
        }
        if (anyFull >= 0)
            return anyFull;
        int anyShort = -1;
        for (int i = 0; i < m_forms.size(); ++i) {
            if (!matchesShortForm(m_forms[i], piece))
                continue;
            if (!m_taken[i])
                return i;
            if (anyShort < 0)
                anyShort = i;
        }
        return anyShort;
    }

private:
    const QList<AnswerForm> &m_forms;
    const QList<bool> &m_taken;
};

// The same matching through hash tables, for answers with many pieces and meanings: each
// text names the forms that accept it in form order, and a cursor skips the ones already
// taken (forms are only ever taken, never given back, so every cursor moves forward).
class HashMatcher {
public:
    HashMatcher(const QList<AnswerForm> &forms, const QList<bool> &taken) : m_taken(taken) {
        m_full.reserve(forms.size());
        for (int i = 0; i < forms.size(); ++i) {
            const AnswerForm &form = forms[i];
            m_full[QStringView(form.Meaning)].forms.append(i);
            for (const QString &shortForm : form.WithoutBrackets)
                addShort(shortForm, i);
            addShort(form.WithoutTo, i);
        }
    }

    int match(QStringView piece) {
        if (const int form = pick(m_full, piece); form >= 0)
            return form;
        return pick(m_short, piece);
    }

private:
    struct Bucket {
        QList<int> forms; // ascending, each form once
        qsizetype cursor = 0;
    };
    using Table = QHash<QStringView, Bucket>;

    void addShort(const QString &text, int form) {
        if (text.isEmpty())
            return;
        QList<int> &forms = m_short[QStringView(text)].forms;
        if (forms.isEmpty() || forms.last() != form)
            forms.append(form);
    }

    // The first form of the bucket not taken yet, else its first form; -1 without bucket.
    int pick(Table &table, QStringView piece) {
        const auto it = table.find(piece);
        if (it == table.end())
            return -1;
        Bucket &bucket = it.value();
        while (bucket.cursor < bucket.forms.size() && m_taken[bucket.forms[bucket.cursor]])
            ++bucket.cursor;
        return bucket.cursor < bucket.forms.size() ? bucket.forms[bucket.cursor] : bucket.forms.first();
    }

    const QList<bool> &m_taken;
    Table m_full;
    Table m_short;
};

// Scanning costs pieces × forms comparisons; above this the hash tables are cheaper.
constexpr qsizetype kScanLimit = 64;

template <typename Matcher> void matchAll(AnswerJudgement &judgement, Matcher &matcher, QList<bool> &taken) {
    for (GivenForm &given : judgement.given) {
        given.MatchedForm = matcher.match(given.Text);
        if (given.MatchedForm < 0) {
            judgement.wrong.append(given.Text);
        } else if (!taken[given.MatchedForm]) {
            taken[given.MatchedForm] = true;
            ++judgement.matchedCount;
        }
    }
}

} // namespace

AnswerJudgement Study_CheckInput(QStringView input, const QList<AnswerForm> &forms,
                                 const MeaningsRequirement &requirement) {
    AnswerJudgement judgement;
    const QStringList pieces = Meanings_Split(input);
    judgement.given.reserve(pieces.size());
    for (const QString &piece : pieces)
        judgement.given.append(GivenForm{piece, -1});

    QList<bool> taken(forms.size(), false);
    if (judgement.given.size() * forms.size() <= kScanLimit) {
        ScanMatcher matcher(forms, taken);
        matchAll(judgement, matcher, taken);
    } else {
        HashMatcher matcher(forms, taken);
        matchAll(judgement, matcher, taken);
    }

    for (int i = 0; i < forms.size(); ++i)
        if (!taken[i])
            judgement.missing.append(forms[i].Meaning);
    judgement.requiredCount = Meanings_RequiredCount(int(forms.size()), requirement);

    if (judgement.given.isEmpty() || !judgement.wrong.isEmpty())
        judgement.outcome = AnswerOutcome::Wrong;
    else if (judgement.matchedCount >= judgement.requiredCount)
        judgement.outcome = AnswerOutcome::Right;
    else
        judgement.outcome = AnswerOutcome::Incomplete;
    return judgement;
}

bool Study_RightIgnoringCase(QStringView input, const QList<AnswerForm> &forms,
                             const MeaningsRequirement &requirement) {
    QList<AnswerForm> folded = forms;
    for (AnswerForm &form : folded) {
        form.Meaning = form.Meaning.toCaseFolded();
        form.WithoutTo = form.WithoutTo.toCaseFolded();
        for (QString &shortForm : form.WithoutBrackets)
            shortForm = shortForm.toCaseFolded();
    }
    return Study_CheckInput(input.toString().toCaseFolded(), folded, requirement).outcome == AnswerOutcome::Right;
}
