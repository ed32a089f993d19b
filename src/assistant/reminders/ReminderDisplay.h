#pragma once

#include "assistant/reminders/DueCheck.h"
#include "assistant/reminders/Reminder.h"
#include "assistant/reminders/ReminderTime.h"

#include <QList>
#include <QString>

// What the reminder list of the main window and the notification window show.

enum class ReminderIcon {
    OnceFuture, // a one-time reminder still ahead
    Regular,    // a regular reminder
    OnceDue,    // a one-time reminder whose minute has come or passed
    Invalid,    // a stored date, time or kind that names no point in time (never due)
};

// One line of the reminder list.
struct ReminderListLine {
    QString Key;         // Appoints_Key(number)
    QString DateTime;    // the first column
    QString Description; // the second column
    QString SortKey;     // the hidden column: sorting by it orders the list as below
    ReminderIcon Icon = ReminderIcon::OnceFuture;
    bool Checked = false; // Active = 1
};

// Appointments_LoadToList's lines, in list order, for the present moment. A one-time
// reminder shows its date and time (DateTime_Format), a regular one Appoint_GetDateAndTime.
// The sort keys order the list chronologically: one-time reminders that are due or past
// first (oldest first), then those ahead (soonest first), then the regular ones (by day
// code and time), then those without a point in time.
QList<ReminderListLine> Appointments_ListLines(const QList<Reminder> &reminders, const WallClock &now,
                                               int timeFormatID);

// A regular reminder's day and time: the weekday name (texts 956 to 962, Monday first)
// for DayCode 0 to 6, otherwise DayCode - 6 and "." (the day of the month, "15."); then a
// blank and the time by DateTime_Format.
QString Appoint_GetDateAndTime(int dayCode, const QString &time, int timeFormatID);

// The notification's heading: text 948 for a reminder due in this minute, 949 for one
// whose time has passed.
int Notification_HeadingText(DueState state);

// The notification's date line: the date shown, " - ", the due time, both by DateTime_Format.
QString Notification_DateTimeLine(const Reminder &reminder, const Announcement &announcement, int timeFormatID);

// A unit as the notification lists it: at most 50 characters, a longer path as "..."
// followed by its last 47 characters.
QString Notification_UnitText(const QString &unitFile);

// The notification offers to remove a one-time reminder (ticked) and hides the choice for
// a regular one.
bool Notification_OffersRemoval(const Reminder &reminder);
