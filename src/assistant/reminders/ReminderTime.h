#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// Times of the reminders: the local wall-clock time they are planned in, the stored forms
// "DD.MM.YYYY" and "HH:MM", and the forms shown by the time format (TimeFormatID 0 German,
// 1 British, 2 American).

// A local wall-clock time: the date and the time the computer's clock shows, without a
// time zone. Reminders are due by wall-clock minutes, so a change to or from summer time
// moves nothing: a time the clock skips is passed, a time it shows twice comes twice.
struct WallClock {
    QDate Date;
    QTime Time;
};

// The minutes from a fixed day to the minute of t (seconds cut off): two times lie in the
// same minute when their indexes are equal, and the difference of two indexes counts the
// minute boundaries between them.
qint64 WallClock_MinuteIndex(const WallClock &t);

// Where "now" comes from: the system clock in the program, a fixed time in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallClock now() const = 0;
};

class SystemClock final : public Clock {
public:
    WallClock now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(WallClock at = {}) : At(at) {}
    WallClock now() const override { return At; }
    WallClock At;
};

// The stored date "DD.MM.YYYY" (two digits, point, two digits, point, four digits) as a
// date; nullopt when it does not have that form or names no day (31.02.2025).
std::optional<QDate> ReminderDate_Parse(const QString &stored);
// A date in the stored form.
QString ReminderDate_Text(const QDate &date);
// True when the text has the form "##.##.####" (digits and points), a day or not.
bool ReminderDate_HasDateForm(const QString &text);

// The stored time "HH:MM" (two digits each) as a time; nullopt for any other form or for
// hours above 23 or minutes above 59.
std::optional<QTime> ReminderTime_Parse(const QString &stored);
// A time in the stored form.
QString ReminderTime_Text(const QTime &time);

// What a time typed or chosen in the editor gives: the stored form, or the number of the
// text to show instead.
struct TimeCheck {
    QString Time;   // "HH:MM" when accepted
    int TextNo = 0; // 860 or 875 when refused
};

// Time_Check: the text, trimmed of blanks, by the time format:
// - 0 and 1: "HH:MM", hours 0 to 23, minutes 0 to 59; else text 860.
// - 2: "H:MM am", "HH:MM am" (hours up to 11; "00:30 am" is 00:30 and "12:30 am" is
//   refused), "H:MM pm" (hours 1 to 9, 12 added), "HH:MM pm" (10, 11, 12: 22, 23, 12), am and
//   pm in any letter case; minutes above 59 and anything else give text 875.
TimeCheck Time_Check(const QString &text, int timeFormatID);

enum class DateTimePart { Date, Time };

// DateTime_Format: a stored date or time in the form shown to the user. Dates: 0 as
// stored, 1 "DD/MM/YYYY", 2 month "/" day "/" year without leading zeros. Times: 0 and 1 as
// stored, 2 the hour without leading zero, ":", the minutes, " AM" below 12 or " PM" from
// 12 (hours above 12 less 12: "0:05 AM", "12:00 PM", "1:15 PM"). A text that is no stored
// date or time comes back unchanged. Time_Check takes every shown time back to the stored one.
QString DateTime_Format(const QString &stored, DateTimePart part, int timeFormatID);
