#include "assistant/reminders/DueCheck.h"

namespace {

bool dayCodeMatches(int dayCode, const QDate &today) {
    if (dayCode >= 0 && dayCode <= 6)
        return today.dayOfWeek() - 1 == dayCode; // Qt counts Monday as 1
    if (dayCode >= 7 && dayCode <= 37)
        return today.day() + 6 == dayCode;
    return false;
}

std::optional<WallClock> pointOf(const QString &date, const QString &time) {
    const std::optional<QDate> day = ReminderDate_Parse(date);
    const std::optional<QTime> at = ReminderTime_Parse(time);
    if (!day || !at)
        return std::nullopt;
    return WallClock{*day, *at};
}

} // namespace

std::optional<WallClock> Reminder_DuePoint(const Reminder &reminder, const QDate &today) {
    if (reminder.Kind == ReminderOnce)
        return pointOf(reminder.OnceDate, reminder.OnceTime);
    if (reminder.Kind == ReminderRegular && dayCodeMatches(reminder.DayCode, today)) {
        const std::optional<QTime> at = ReminderTime_Parse(reminder.RegularTime);
        if (at)
            return WallClock{today, *at};
    }
    return std::nullopt;
}

std::optional<qint64> Reminder_MinutesUntil(const Reminder &reminder, const WallClock &now) {
    const std::optional<WallClock> due = Reminder_DuePoint(reminder, now.Date);
    if (!due)
        return std::nullopt;
    return WallClock_MinuteIndex(*due) - WallClock_MinuteIndex(now);
}

DueState Reminder_DueState(const Reminder &reminder, const WallClock &now) {
    if (reminder.Active != 1)
        return DueState::NotDue;
    const std::optional<qint64> minutes = Reminder_MinutesUntil(reminder, now);
    if (!minutes)
        return DueState::NotDue;
    if (*minutes == 0)
        return DueState::DueNow;
    if (*minutes < 0 && reminder.Kind == ReminderOnce)
        return DueState::Overdue;
    return DueState::NotDue;
}

QList<Announcement> Appointments_Check(QList<Reminder> &reminders, const Clock &clock) {
    const WallClock now = clock.now();
    const qint64 minute = WallClock_MinuteIndex(now);
    QList<Announcement> due;
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        Reminder &reminder = reminders[i];
        const DueState state = Reminder_DueState(reminder, now);
        if (state == DueState::NotDue || reminder.AnnouncedMinute == minute)
            continue;
        reminder.Active = 0;
        reminder.AnnouncedMinute = minute;
        const QDate shown = reminder.Kind == ReminderOnce ? ReminderDate_Parse(reminder.OnceDate).value_or(now.Date)
                                                          : now.Date;
        due.append(Announcement{int(i + 1), state, shown});
    }
    return due;
}

bool Appointments_CheckRuns(bool learnerLoggedIn, bool modalWindowOpen) {
    return learnerLoggedIn && !modalWindowOpen;
}
