#include "trainer/study/MeaningSplit.h"

namespace {

constexpr QChar kBlank = u' ';

// Appends the blank-trimmed text between begin and end unless nothing is left of it.
void appendMeaning(QStringList &out, QStringView text, qsizetype begin, qsizetype end) {
    while (begin < end && text[begin] == kBlank)
        ++begin;
    while (end > begin && text[end - 1] == kBlank)
        --end;
    if (end > begin)
        out.append(text.mid(begin, end - begin).toString());
}

} // namespace

QStringList Meanings_Split(QStringView text) {
    // One pass. A comma cuts unless the last "(" since the previous cut has not met its
    // first ")" yet and a ")" still follows somewhere behind the comma: exactly the commas
    // that the bracket rule (see the header) protects when the text is cut piece by piece.
    QStringList out;
    const qsizetype lastClose = text.lastIndexOf(u')');
    qsizetype pieceBegin = 0;
    bool open = false; // a "(" since the cut whose first ")" has not come yet
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(') {
            open = true;
        } else if (c == u')') {
            open = false;
        } else if (c == u',') {
            if (open && lastClose > i)
                continue;
            appendMeaning(out, text, pieceBegin, i);
            pieceBegin = i + 1;
            open = false;
        }
    }
    appendMeaning(out, text, pieceBegin, text.size());
    return out;
}

bool Meanings_Any(QStringView text) {
    for (const QChar c : text)
        if (c != u' ' && c != u',')
            return true;
    return false;
}

QStringList Study_QuestionFormsGetAll(QStringView question) { return Meanings_Split(question); }

MeaningDisplayMode MeaningDisplay_FromSetting(int value) {
    switch (value) {
    case 1:
        return MeaningDisplayMode::First;
    case 2:
        return MeaningDisplayMode::Random;
    default:
        return MeaningDisplayMode::All;
    }
}

QString Study_QuestionLine(const QStringList &questionForms, MeaningDisplayMode mode, const MeaningDraw &draw) {
    if (questionForms.isEmpty())
        return QString();
    switch (mode) {
    case MeaningDisplayMode::First:
        return questionForms.first();
    case MeaningDisplayMode::Random: {
        const int count = int(questionForms.size());
        int position = draw ? draw(count) : 0;
        if (position < 0)
            position = 0;
        if (position >= count)
            position = count - 1;
        return questionForms.at(position);
    }
    case MeaningDisplayMode::All:
        break;
    }
    return questionForms.join(QStringLiteral(", "));
}
