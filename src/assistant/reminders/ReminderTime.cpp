#include "assistant/reminders/ReminderTime.h"

#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

bool isDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The number of a run of digits (checked by the caller).
int digitsValue(QStringView digits) {
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Hours and minutes of "HH:MM" (digits only, any values), or false.
bool splitTime(QStringView text, int &hours, int &minutes) {
    if (text.size() != 5 || text[2] != u':' || !isDigits(text.left(2)) || !isDigits(text.mid(3)))
        return false;
    hours = digitsValue(text.left(2));
    minutes = digitsValue(text.mid(3));
    return true;
}

TimeCheck accepted(int hours, int minutes) { return TimeCheck{twoDigits(hours) + u':' + twoDigits(minutes), 0}; }
TimeCheck refused(int textNo) { return TimeCheck{QString(), textNo}; }

TimeCheck check24(const QString &text) {
    int hours = 0;
    int minutes = 0;
    if (!splitTime(text, hours, minutes) || hours > 23 || minutes > 59)
        return refused(TextNo(860));
    return accepted(hours, minutes);
}

TimeCheck check12(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d\\d) ([AaPp][Mm])$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return refused(TextNo(875));
    const QString hourText = m.captured(1);
    const int hours = hourText.toInt();
    const int minutes = m.captured(2).toInt();
    const bool pm = m.captured(3).front().toLower() == u'p';
    if (minutes > 59)
        return refused(TextNo(875));
    if (!pm)
        return hourText.size() == 1 || hours <= 11 ? accepted(hours, minutes) : refused(TextNo(875));
    if (hourText.size() == 1)
        return hours >= 1 ? accepted(hours + 12, minutes) : refused(TextNo(875));
    if (hours < 10 || hours > 12)
        return refused(TextNo(875));
    return accepted(hours == 12 ? 12 : hours + 12, minutes);
}

} // namespace

qint64 WallClock_MinuteIndex(const WallClock &t) {
    return t.Date.toJulianDay() * 1440 + t.Time.hour() * 60 + t.Time.minute();
}

WallClock SystemClock::now() const {
    const QDateTime local = QDateTime::currentDateTime();
    return WallClock{local.date(), local.time()};
}

bool ReminderDate_HasDateForm(const QString &text) {
    return text.size() == 10 && text[2] == u'.' && text[5] == u'.' && isDigits(QStringView(text).left(2)) &&
           isDigits(QStringView(text).mid(3, 2)) && isDigits(QStringView(text).mid(6));
}

std::optional<QDate> ReminderDate_Parse(const QString &stored) {
    if (!ReminderDate_HasDateForm(stored))
        return std::nullopt;
    const QStringView text(stored);
    const QDate date(digitsValue(text.mid(6)), digitsValue(text.mid(3, 2)), digitsValue(text.left(2)));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString ReminderDate_Text(const QDate &date) {
    return twoDigits(date.day()) + u'.' + twoDigits(date.month()) + u'.' +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QTime> ReminderTime_Parse(const QString &stored) {
    int hours = 0;
    int minutes = 0;
    if (!splitTime(stored, hours, minutes) || hours > 23 || minutes > 59)
        return std::nullopt;
    return QTime(hours, minutes);
}

QString ReminderTime_Text(const QTime &time) { return twoDigits(time.hour()) + u':' + twoDigits(time.minute()); }

TimeCheck Time_Check(const QString &text, int timeFormatID) {
    const QString trimmed = Text_TrimBlanks(text);
    return timeFormatID == 2 ? check12(trimmed) : check24(trimmed);
}

QString DateTime_Format(const QString &stored, DateTimePart part, int timeFormatID) {
    if (part == DateTimePart::Date) {
        if (timeFormatID != 1 && timeFormatID != 2)
            return stored;
        if (!ReminderDate_HasDateForm(stored))
            return stored;
        if (timeFormatID == 1)
            return stored.left(2) + u'/' + stored.mid(3, 2) + u'/' + stored.mid(6);
        return QString::number(stored.mid(3, 2).toInt()) + u'/' + QString::number(stored.left(2).toInt()) + u'/' +
               stored.mid(6);
    }
    if (timeFormatID != 2)
        return stored;
    const std::optional<QTime> time = ReminderTime_Parse(stored);
    if (!time)
        return stored;
    const int hours = time->hour();
    const int shown = hours > 12 ? hours - 12 : hours;
    return QString::number(shown) + u':' + twoDigits(time->minute()) +
           (hours < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}
