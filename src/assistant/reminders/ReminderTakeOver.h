#pragma once

#include "assistant/reminders/Reminder.h"
#include "assistant/reminders/ReminderTime.h"

#include <QList>
#include <QString>

// The rules of taking the reminder editor's content into the reminder list.

// What the editor's controls hold when "take over" is pressed.
struct ReminderEditorInput {
    int Kind = ReminderOnce;
    QString PickedDate;      // the one-time date, "DD.MM.YYYY"
    QString OnceTimeText;    // the first time box, as shown or typed
    int DayCode = 0;         // the position of the chosen day in the day list
    QString RegularTimeText; // the second time box
    QString Description;     // the description box
};

// Appoint_RefreshOK: checks the input against the rules, in this order, and gives the text
// of the first that fails (0 when all pass):
// 1. the description, trimmed of blanks and with its line breaks made blanks, is not
//    empty: else 859; it is cut to Reminder_MaxDescription characters;
// 2. the time of the chosen kind passes Time_Check: else its text (860, 875);
// 3. a one-time reminder lies at least one minute after the present minute: else 861;
// 4. a new reminder (editedNumber 0) has no twin of the same kind at the same point in
//    time (one-time: date and time; regular: DayCode and time): else 862.
// When all pass, the buffer (the edited reminder or Reminder_New, with its tasks and its
// own Active) takes the kind, the date and time of that kind and the description, and is
// appended (new) or replaces reminder editedNumber (from 1; a number no longer in the list
// appends it).
int Appoint_RefreshOK(QList<Reminder> &reminders, Reminder buffer, const ReminderEditorInput &input,
                      int editedNumber, const WallClock &now, int timeFormatID);
