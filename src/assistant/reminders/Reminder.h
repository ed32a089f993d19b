#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// A planned study time of the logged-in learner, and the units it names.

// One unit of a reminder, with its option set and the kind of study.
struct ReminderTask {
    QString UnitFile;   // full path; ending in "*": only the words not known in the last test
    QString OptionFile; // option set name as listed, or text 140 for none
    QString TestType;   // "0" learning (sets "lxo2"), "1" test (sets "lxo1")

    friend bool operator==(const ReminderTask &, const ReminderTask &) = default;
};

enum ReminderKind { ReminderOnce = 0, ReminderRegular = 1 };

struct Reminder {
    int Active = 0;         // 1: takes part in the due check
    QString Description;    // one line, at most Reminder_MaxDescription characters
    int Kind = ReminderOnce;
    QString OnceDate;       // "DD.MM.YYYY", Kind 0
    QString OnceTime;       // "HH:MM", Kind 0
    int DayCode = 0;        // Kind 1: 0..6 Monday..Sunday, 7..37 day DayCode - 6 of each month
    QString RegularTime;    // "HH:MM", Kind 1
    QList<ReminderTask> Tasks;

    // In memory only: the minute (WallClock_MinuteIndex) in which the due check last
    // announced this reminder, so that a tick again in that minute cannot repeat it.
    qint64 AnnouncedMinute = -1;

    friend bool operator==(const Reminder &, const Reminder &) = default;
};

constexpr int Reminder_MaxDescription = 200;

// The key of a line of the reminder list: "item #" followed by the reminder's number (from 1).
QString Appoints_Key(int number);

// The reminder number of a list key: the number after its last "#", 0 when it has none.
int Appoints_GetIndexFromKey(const QString &key);

// Removes reminder number (from 1) from the list; later ones move one place forward.
// False for a number out of range.
bool Appoint_Delete(QList<Reminder> &reminders, int number);

// A new reminder as the editor starts it: active, one-time, on today's date (DD.MM.YYYY)
// at 12:00, without description or tasks.
Reminder Reminder_New(const QString &today);
