#include "trainer/units/TextFilter.h"

#include "shared/text/Cp1252.h"

#include <algorithm>

namespace {

enum class Source { Typed, Pasted };

bool isControl(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
}

QString clean(QStringView in, const TextFieldRule &rule, Source source, bool *refused) {
    bool refusedAny = false;
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        QChar c = in[i];
        if (isLineBreak(c)) {
            if (!rule.multiLine)
                break; // a line break ends the text of a one-line box
            if (c == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n')
                ++i;
            out.append(u'\n');
            continue;
        }
        if (c == u'\t') {
            if (source == Source::Pasted)
                out.append(u' ');
            continue;
        }
        if (isControl(c))
            continue; // control characters are never inserted
        if (c == u'"')
            c = u'\'';
        if (rule.vocabulary) {
            if (c == u'<' || c == u'>') {
                if (source == Source::Typed) {
                    refusedAny = true;
                    continue;
                }
                c = c == u'<' ? QChar(u'(') : QChar(u')');
            } else if (c == u'|' && source == Source::Pasted) {
                c = u' ';
            }
        }
        if (c.isSurrogate() || !Cp1252::canEncode(c)) {
            refusedAny = true;
            if (c.isHighSurrogate() && i + 1 < in.size() && in[i + 1].isLowSurrogate())
                ++i;
            continue;
        }
        out.append(c);
    }
    if (refused)
        *refused = refusedAny;
    return out;
}

TextFilterResult insert(QStringView text, int cursor, QStringView incoming, const TextFieldRule &rule,
                        int anchor, Source source) {
    bool refused = false;
    QString piece = clean(incoming, rule, source, &refused);
    if (rule.maxLength > 0) {
        const TextSelection selection = TextSelection_Of(text, cursor, anchor);
        const int room = std::max(0, rule.maxLength - (int(text.size()) - (selection.to - selection.from)));
        if (piece.size() > room) {
            piece.truncate(room);
            refused = true;
        }
    }
    TextFilterResult result = TextFilter_ReplaceSelection(text, cursor, anchor, piece);
    result.refused = refused;
    return result;
}

} // namespace

TextSelection TextSelection_Of(QStringView text, int cursor, int anchor) {
    const int length = int(text.size());
    cursor = std::clamp(cursor, 0, length);
    if (anchor < 0)
        return {cursor, cursor};
    anchor = std::clamp(anchor, 0, length);
    return {std::min(anchor, cursor), std::max(anchor, cursor)};
}

TextFilterResult TextFilter_ReplaceSelection(QStringView text, int cursor, int anchor, QStringView piece) {
    const TextSelection selection = TextSelection_Of(text, cursor, anchor);
    TextFilterResult result;
    result.text.reserve(text.size() - (selection.to - selection.from) + piece.size());
    result.text.append(text.left(selection.from));
    result.text.append(piece);
    result.text.append(text.mid(selection.to));
    result.cursor = selection.from + int(piece.size());
    return result;
}

QString TextFilter_KeyText(QStringView text, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString();
    for (QChar c : text)
        if (isControl(c))
            return QString();
    return text.toString();
}

QString TextFilter_CleanTyped(QStringView typed, const TextFieldRule &rule, bool *refused) {
    return clean(typed, rule, Source::Typed, refused);
}

QString TextFilter_CleanPasted(QStringView pasted, const TextFieldRule &rule, bool *refused) {
    return clean(pasted, rule, Source::Pasted, refused);
}

TextFilterResult TextFilter_Type(QStringView text, int cursor, QStringView typed, const TextFieldRule &rule,
                                 int anchor) {
    return insert(text, cursor, typed, rule, anchor, Source::Typed);
}

TextFilterResult TextFilter_Paste(QStringView text, int cursor, QStringView pasted, const TextFieldRule &rule,
                                  int anchor) {
    return insert(text, cursor, pasted, rule, anchor, Source::Pasted);
}
