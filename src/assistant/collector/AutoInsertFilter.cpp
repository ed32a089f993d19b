#include "assistant/collector/AutoInsertFilter.h"

#include "shared/text/Blanks.h"
#include "shared/text/Cp1252.h"

#include <QTextBoundaryFinder>

#include <array>

namespace {

// Below U+0300 no character combines with its neighbour (the combining marks, the
// surrogates and the joiners all lie above it), except CR followed by LF.
bool isSimple(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x300 || c == u'\r')
            return false;
    return true;
}

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

bool hasLineBreak(QStringView text) {
    for (const QChar c : text)
        if (isLineBreak(c))
            return true;
    return false;
}

bool hasFigure(QStringView text) {
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            return true;
    return false;
}

bool isWebAddress(QStringView text) {
    static const std::array<QStringView, 4> starts{u"http://", u"https://", u"www.", u"ftp://"};
    for (const QStringView start : starts)
        if (text.startsWith(start, Qt::CaseInsensitive))
            return true;
    return false;
}

QString composed(QStringView text) {
    return isSimple(text) ? text.toString() : text.toString().normalized(QString::NormalizationForm_C);
}

} // namespace

qsizetype Text_VisibleLength(QStringView text) {
    if (isSimple(text))
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), text.size());
    qsizetype clusters = 0;
    while (finder.toNextBoundary() != -1)
        ++clusters;
    return clusters;
}

bool Text_IsBlankOnly(QStringView text) {
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

QString String_RemoveNewLines(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // CR LF is one line break: the LF gives its blank
        if (isLineBreak(c))
            out += u' ';
        else if (c == u'<')
            out += u'(';
        else if (c == u'>')
            out += u')';
        else if (c == u'"')
            out += u'\'';
        else
            out += c;
    }
    return out;
}

QString AutoInsert_FieldText(QStringView clipboardText) {
    return Text_TrimBlanks(String_RemoveNewLines(composed(clipboardText)));
}

bool AutoInsert_TextValid(QStringView clipboardText, const AutoInsertFilter &filter) {
    const QString text = composed(Text_TrimBlanks(clipboardText));
    if (Text_IsBlankOnly(text))
        return false;
    const qsizetype length = Text_VisibleLength(text);
    if (length > kAutoInsertMaxLength)
        return false;
    if (Cp1252::firstUnencodable(text) >= 0)
        return false;
    if (filter.IgnoreFigures && hasFigure(text))
        return false;
    if (filter.IgnoreURLs && isWebAddress(text))
        return false;
    const bool lineBreak = hasLineBreak(text);
    if (filter.AutoInsertType != 0) {
        const qsizetype words = AutoInsert_FieldText(text).count(u' ') + 1;
        if (filter.UseMaxWordCount && words > filter.MaxWordCount)
            return false;
        return !(filter.IgnoreNewLines && lineBreak);
    }
    if (lineBreak || text.contains(u' '))
        return false;
    if (filter.UseMaxWordLength && length > filter.MaxWordLength)
        return false;
    return !(filter.UseMinWordLength && length < filter.MinWordLength);
}
