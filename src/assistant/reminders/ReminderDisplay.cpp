#include "assistant/reminders/ReminderDisplay.h"

#include "shared/lang/LangTexts.h"

namespace {

QString padded(qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

ReminderListLine onceLine(const Reminder &r, const WallClock &now, int fmt) {
    ReminderListLine line;
    line.DateTime = DateTime_Format(r.OnceDate, DateTimePart::Date, fmt) + u' ' +
                    DateTime_Format(r.OnceTime, DateTimePart::Time, fmt);
    const std::optional<WallClock> due = Reminder_DuePoint(r, now.Date);
    if (!due) {
        line.Icon = ReminderIcon::Invalid;
        line.SortKey = QStringLiteral("3");
        return line;
    }
    const qint64 minutes = WallClock_MinuteIndex(*due) - WallClock_MinuteIndex(now);
    line.Icon = minutes <= 0 ? ReminderIcon::OnceDue : ReminderIcon::OnceFuture;
    // Minute indexes are positive: their digits sort like the times.
    line.SortKey = (minutes <= 0 ? u'0' : u'1') + padded(WallClock_MinuteIndex(*due), 12);
    return line;
}

ReminderListLine regularLine(const Reminder &r, int fmt) {
    ReminderListLine line;
    line.DateTime = Appoint_GetDateAndTime(r.DayCode, r.RegularTime, fmt);
    const std::optional<QTime> time = ReminderTime_Parse(r.RegularTime);
    if (r.DayCode < 0 || r.DayCode > 37 || !time) {
        line.Icon = ReminderIcon::Invalid;
        line.SortKey = QStringLiteral("3");
        return line;
    }
    line.Icon = ReminderIcon::Regular;
    line.SortKey = u'2' + padded(r.DayCode, 2) + padded(time->hour() * 60 + time->minute(), 4);
    return line;
}

} // namespace

QList<ReminderListLine> Appointments_ListLines(const QList<Reminder> &reminders, const WallClock &now,
                                               int timeFormatID) {
    QList<ReminderListLine> lines;
    lines.reserve(reminders.size());
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        const Reminder &r = reminders[i];
        ReminderListLine line;
        if (r.Kind == ReminderOnce) {
            line = onceLine(r, now, timeFormatID);
        } else if (r.Kind == ReminderRegular) {
            line = regularLine(r, timeFormatID);
        } else {
            line.Icon = ReminderIcon::Invalid;
            line.SortKey = QStringLiteral("3");
        }
        line.Key = Appoints_Key(int(i + 1));
        line.Description = r.Description;
        line.Checked = r.Active == 1;
        lines.append(line);
    }
    return lines;
}

QString Appoint_GetDateAndTime(int dayCode, const QString &time, int timeFormatID) {
    const QString day = dayCode >= 0 && dayCode <= 6 ? LangText(TextNoRun(956, 7)[dayCode])
                                                     : QString::number(dayCode - 6) + u'.';
    return day + u' ' + DateTime_Format(time, DateTimePart::Time, timeFormatID);
}

int Notification_HeadingText(DueState state) {
    return state == DueState::DueNow ? TextNo(948) : TextNo(949);
}

QString Notification_DateTimeLine(const Reminder &reminder, const Announcement &announcement, int timeFormatID) {
    const QString date = announcement.ShownDate.isValid() ? ReminderDate_Text(announcement.ShownDate)
                                                          : reminder.OnceDate;
    const QString time = reminder.Kind == ReminderRegular ? reminder.RegularTime : reminder.OnceTime;
    return DateTime_Format(date, DateTimePart::Date, timeFormatID) + QStringLiteral(" - ") +
           DateTime_Format(time, DateTimePart::Time, timeFormatID);
}

QString Notification_UnitText(const QString &unitFile) {
    if (unitFile.size() <= 50)
        return unitFile;
    return QStringLiteral("...") + unitFile.right(47);
}

bool Notification_OffersRemoval(const Reminder &reminder) {
    return reminder.Kind == ReminderOnce;
}
