#include "trainer/exchange/SheetNumberFormat.h"

#include <QDate>
#include <QList>
#include <QLocale>

#include <cmath>

namespace {

// A piece of a format code: literal text, or a run of one code letter (y, m, d, h, s,
// the AM/PM marker, the fraction of a second) or a number's placeholders.
struct Piece {
    enum Kind { Literal, Year, Month, Minute, Day, Hour, Second, SubSecond, AmPm, Elapsed, Other };
    Kind kind = Literal;
    QString text;  // Literal: the text; AmPm: "AM/PM" or "A/P"; Other: the code characters
    int count = 0; // letters in the run (SubSecond: digits)
    QChar elapsed; // Elapsed: 'h', 'm' or 's'
};

// The sections of a code, split at semicolons outside quotes and escapes.
QList<QString> sections(QStringView code) {
    QList<QString> result{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < code.size()) {
            result.last().append(c).append(code[++i]);
            continue;
        }
        if (!quoted && c == u';') {
            result.append(QString());
            continue;
        }
        result.last().append(c);
    }
    return result;
}

// Splits one section into pieces; quotes, escapes, padding and brackets become literals.
QList<Piece> pieces(QStringView code) {
    QList<Piece> result;
    auto literal = [&result](const QString &text) {
        if (!result.isEmpty() && result.last().kind == Piece::Literal)
            result.last().text.append(text);
        else
            result.append(Piece{Piece::Literal, text, 0, QChar()});
    };
    qsizetype i = 0;
    while (i < code.size()) {
        const QChar c = code[i];
        const QChar lower = c.toLower();
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            literal(code.mid(i + 1, (end < 0 ? code.size() : end) - i - 1).toString());
            i = end < 0 ? code.size() : end + 1;
        } else if (c == u'\\' && i + 1 < code.size()) {
            literal(code[i + 1]);
            i += 2;
        } else if (c == u'_' && i + 1 < code.size()) {
            literal(QStringLiteral(" "));
            i += 2;
        } else if (c == u'*' && i + 1 < code.size()) {
            i += 2;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            const QString inner = code.mid(i + 1, (end < 0 ? code.size() : end) - i - 1).toString().toLower();
            i = end < 0 ? code.size() : end + 1;
            if (!inner.isEmpty() && (inner[0] == u'h' || inner[0] == u'm' || inner[0] == u's') &&
                inner.count(inner[0]) == inner.size())
                result.append(Piece{Piece::Elapsed, QString(), int(inner.size()), inner[0]});
            else if (inner.startsWith(u'$'))
                literal(inner.mid(1).section(u'-', 0, 0));
        } else if (code.mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0) {
            result.append(Piece{Piece::AmPm, QStringLiteral("AM/PM"), 0, QChar()});
            i += 5;
        } else if (code.mid(i, 3).compare(u"A/P", Qt::CaseInsensitive) == 0) {
            result.append(Piece{Piece::AmPm, QStringLiteral("A/P"), 0, QChar()});
            i += 3;
        } else if (lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's') {
            qsizetype end = i;
            while (end < code.size() && code[end].toLower() == lower)
                ++end;
            const Piece::Kind kind = lower == u'y'   ? Piece::Year
                                     : lower == u'm' ? Piece::Month
                                     : lower == u'd' ? Piece::Day
                                     : lower == u'h' ? Piece::Hour
                                                     : Piece::Second;
            result.append(Piece{kind, QString(), int(end - i), QChar()});
            i = end;
        } else if (c == u'.' && !result.isEmpty() && result.last().kind == Piece::Second &&
                   i + 1 < code.size() && code[i + 1] == u'0') {
            qsizetype end = i + 1;
            while (end < code.size() && code[end] == u'0')
                ++end;
            result.append(Piece{Piece::SubSecond, QString(), int(end - i - 1), QChar()});
            i = end;
        } else if (QStringView(u"0#?.,%Ee+-/@").contains(c) || c.isLetter()) {
            if (!result.isEmpty() && result.last().kind == Piece::Other)
                result.last().text.append(c);
            else
                result.append(Piece{Piece::Other, QString(c), 0, QChar()});
            ++i;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    // An m run is the minutes behind an hour or before a second, otherwise the month.
    for (qsizetype k = 0; k < result.size(); ++k) {
        if (result[k].kind != Piece::Month)
            continue;
        auto nearest = [&result](qsizetype from, int step) {
            for (qsizetype j = from + step; j >= 0 && j < result.size(); j += step)
                if (result[j].kind != Piece::Literal)
                    return result[j].kind;
            return Piece::Literal;
        };
        const Piece::Kind before = nearest(k, -1);
        if (before == Piece::Hour || before == Piece::Elapsed || nearest(k, +1) == Piece::Second)
            result[k].kind = Piece::Minute;
    }
    return result;
}

bool isDatePiece(const Piece &piece) {
    return piece.kind != Piece::Literal && piece.kind != Piece::Other;
}

QString padded(qint64 value, int digits) {
    return QStringLiteral("%1").arg(value, qMax(digits, 1), 10, QChar(u'0'));
}

QString dateText(double value, const QList<Piece> &code, bool date1904) {
    int subDigits = 0;
    bool twelveHours = false;
    for (const Piece &piece : code) {
        if (piece.kind == Piece::SubSecond)
            subDigits = qMin(piece.count, 3);
        if (piece.kind == Piece::AmPm)
            twelveHours = true;
    }
    const qint64 unit = subDigits >= 3 ? 1 : subDigits == 2 ? 10 : subDigits == 1 ? 100 : 1000;
    const qint64 totalMs = std::llround(value * 86400000.0 / double(unit)) * unit;
    const qint64 days = totalMs / 86400000;
    const qint64 dayMs = totalMs % 86400000;
    const QDate base = date1904 ? QDate(1904, 1, 1) : days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QDate date = base.addDays(days);
    const qint64 hour = dayMs / 3600000;
    const qint64 minute = dayMs / 60000 % 60;
    const qint64 second = dayMs / 1000 % 60;
    const QLocale english = QLocale::c();

    QString text;
    for (const Piece &piece : code) {
        switch (piece.kind) {
        case Piece::Literal:
        case Piece::Other:
            text += piece.text;
            break;
        case Piece::Year:
            text += piece.count <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            break;
        case Piece::Month:
            text += piece.count <= 2   ? padded(date.month(), piece.count)
                    : piece.count == 3 ? english.monthName(date.month(), QLocale::ShortFormat)
                    : piece.count == 4 ? english.monthName(date.month(), QLocale::LongFormat)
                                       : english.monthName(date.month(), QLocale::LongFormat).left(1);
            break;
        case Piece::Day:
            text += piece.count <= 2   ? padded(date.day(), piece.count)
                    : piece.count == 3 ? english.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                                       : english.dayName(date.dayOfWeek(), QLocale::LongFormat);
            break;
        case Piece::Hour:
            text += padded(twelveHours ? (hour + 11) % 12 + 1 : hour, piece.count);
            break;
        case Piece::Minute:
            text += padded(minute, piece.count);
            break;
        case Piece::Second:
            text += padded(second, piece.count);
            break;
        case Piece::SubSecond:
            text += u'.' + padded(dayMs % 1000, 3).left(piece.count);
            break;
        case Piece::AmPm:
            text += piece.text == u"A/P" ? QString(hour < 12 ? u'A' : u'P')
                                         : QString(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
            break;
        case Piece::Elapsed: {
            const qint64 elapsed = piece.elapsed == u'h'   ? totalMs / 3600000
                                   : piece.elapsed == u'm' ? totalMs / 60000
                                                           : totalMs / 1000;
            text += padded(elapsed, piece.count);
            break;
        }
        }
    }
    return text;
}

QString grouped(const QString &digits) {
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += u',';
        result += digits[i];
    }
    return result;
}

// A number in a code of placeholders: 0 (a digit always shown), # and ? (shown when
// needed), a point, a comma for thousands, percent and an exponent.
QString numberText(double value, const QList<Piece> &code) {
    QString prefix;
    QString suffix;
    QString core;
    for (const Piece &piece : code) {
        if (piece.kind == Piece::Other && core.isEmpty() && suffix.isEmpty())
            core = piece.text;
        else if (core.isEmpty())
            prefix += piece.text;
        else
            suffix += piece.text;
    }
    if (core.contains(u'@') || core.contains(u'/') || core.compare(u"General", Qt::CaseInsensitive) == 0 ||
        !(core.contains(u'0') || core.contains(u'#') || core.contains(u'?')))
        return prefix + SheetNumber_General(value) + suffix;
    const bool percent = core.contains(u'%');
    if (percent) {
        value *= 100;
        core.remove(u'%');
    }

    const qsizetype exponent = core.indexOf(u'E', 0, Qt::CaseInsensitive);
    const QString mantissa = exponent < 0 ? core : core.left(exponent);
    const qsizetype point = mantissa.indexOf(u'.');
    const QString integerCode = point < 0 ? mantissa : mantissa.left(point);
    const QString fractionCode = point < 0 ? QString() : mantissa.mid(point + 1);
    const int required = int(fractionCode.count(u'0'));
    const int decimals = required + int(fractionCode.count(u'#') + fractionCode.count(u'?'));
    QString text;
    if (exponent >= 0) {
        text = QString::number(value, 'E', decimals);
    } else {
        text = QString::number(value, 'f', decimals);
        QString integer = text.section(u'.', 0, 0);
        QString fraction = text.section(u'.', 1);
        while (fraction.size() > required && fraction.endsWith(u'0'))
            fraction.chop(1);
        const int minDigits = int(integerCode.count(u'0'));
        if (integer == u"0" && minDigits == 0)
            integer.clear();
        while (integer.size() < minDigits)
            integer.prepend(u'0');
        if (integerCode.contains(u','))
            integer = grouped(integer);
        text = integer + (point < 0 ? QString() : u'.' + fraction);
    }
    return prefix + text + (percent ? QStringLiteral("%") : QString()) + suffix;
}

} // namespace

QString SheetNumber_BuiltinCode(int formatId) {
    switch (formatId) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 14: return QStringLiteral("dd.mm.yyyy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("dd.mm.yyyy h:mm");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;(#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return QString();
    }
}

bool SheetNumber_IsDateCode(QStringView code) {
    if (code.size() > SheetNumber_MaxCodeLength)
        return false;
    for (const Piece &piece : pieces(sections(code).first()))
        if (isDatePiece(piece) && piece.kind != Piece::AmPm)
            return true;
    return false;
}

QString SheetNumber_General(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15).toUpper();
}

QString SheetNumber_Display(double value, QStringView code, bool date1904) {
    if (code.isEmpty() || code.size() > SheetNumber_MaxCodeLength || !std::isfinite(value))
        return SheetNumber_General(value);
    const QList<QString> parts = sections(code);
    QString section = parts.first();
    bool negative = value < 0;
    if (negative && parts.size() > 1) {
        section = parts[1];
        value = -value;
        negative = false;
    } else if (value == 0 && parts.size() > 2) {
        section = parts[2];
    }
    const QList<Piece> shown = pieces(section);
    bool date = false;
    for (const Piece &piece : shown)
        date = date || (isDatePiece(piece) && piece.kind != Piece::AmPm);
    if (date) {
        if (value < 0 || value > 2958465.0)
            return SheetNumber_General(value);
        return dateText(value, shown, date1904);
    }
    const QString text = numberText(std::fabs(value), shown);
    return negative && value != 0 ? u'-' + text : text;
}
