#pragma once

#include "assistant/reminders/Reminder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The reminder file of a learner: DataRoot "/" name ".lxp", beside the learners' folders.
// Windows-1252 text, one item a line, CR LF (LF alone is read too), mode 0600:
//   v1.00
//   [Date #0]            per reminder, numbered from 0
//   Active=1
//   Desc=<description>
//   Option=<kind>
//   Date=<DD.MM.YYYY or DayCode>    kinds 0 and 1 only
//   Time=<HH:MM>                    kinds 0 and 1 only
//   File=<unit> OptionFile=<set> TestType=<0|1>   per task, one line each

// The most reminders a file holds, and the most units (tasks) of one reminder, far above what
// a learner plans. A line that would start one more is where reading stops: a file of
// endless "[Date #" or "File=" lines is never turned into reminders many times its size.
inline constexpr qsizetype ReminderFile_MaxReminders = 10000;
inline constexpr qsizetype ReminderFile_MaxTasks = 1000;

// The file's name in the data root for a learner.
QString ReminderFile_Path(const QString &dataRoot, const QString &userName);

// The reminders of the lines, read as the older files need it: one double quote is taken
// off each end of a line; a line beginning "v" is the version; "[Date #" starts a reminder
// (its number is not used); then, by the line's beginning (case-sensitive): "Active=" the
// number after it, "Desc=" the rest, "Option=" the value of the line's last character only,
// "Date=" a date when it has the form ##.##.####, else its number as DayCode, "Time=" the
// one-time or the regular time by the kind read so far (dropped for another kind), "File="
// a new task, "OptionFile=" and "TestType=" a field of the task added last. Lines that
// match nothing, or come before the first "[Date #", change nothing. Reading stops at a
// line that would go beyond ReminderFile_MaxReminders or ReminderFile_MaxTasks.
QList<Reminder> ReminderFile_Parse(const QStringList &lines);

// The lines of the file for the reminders, numbered from 0. A line break inside a value
// (a pasted description, a path) becomes a blank, so that a value can never start a line
// of its own; a line that ends in a double quote is written within double quotes, so that
// reading it takes off only those.
QStringList ReminderFile_Lines(const QList<Reminder> &reminders, const QString &version);

enum class ReminderFileStatus {
    Ok,       // read whole (also: a file holding only its version line)
    NotFound, // no file: no reminders yet
    Damaged,  // lines that are no Windows-1252 text, a read error part-way, or more reminders
              // or tasks than the limits (reading stopped there): every line that could be
              // read is in Reminders, BadLines names the undecodable ones
    Failed,   // nothing could be read: a link, a folder, no permission
};

struct ReminderFileLoad {
    ReminderFileStatus Status = ReminderFileStatus::Ok;
    QList<Reminder> Reminders;
    QList<qint64> BadLines; // numbers (from 1) of the lines that could not be decoded
    QString Error;          // why, in English (for the error log)
};

// AppointmentsFile_Load: reads the file without following a link in its place. Before a
// Damaged or Failed file is written over, AppointmentsFile_KeepCopy keeps it.
ReminderFileLoad AppointmentsFile_Load(const QString &path);

// The same reading of a file's bytes already in memory (Ok or Damaged).
ReminderFileLoad ReminderFile_ReadBytes(const QByteArray &bytes);

// AppointmentsFile_Save: replaces the file atomically with the reminders (mode 0600); the
// old file stays as it was when this fails (a character Windows-1252 cannot hold, a full
// disk, a link in its place), and error says why.
bool AppointmentsFile_Save(const QString &path, const QList<Reminder> &reminders, const QString &version,
                           QString *error = nullptr);

// Keeps the file as it is as path + ".bak" (mode 0600, replacing an older copy), so that
// saving the reminders that could be read loses nothing of a damaged file. The copy's
// path, or an empty text when it could not be made (the file should then not be written
// over).
QString AppointmentsFile_KeepCopy(const QString &path);
