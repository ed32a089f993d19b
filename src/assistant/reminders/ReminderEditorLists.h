#pragma once

#include "assistant/reminders/Reminder.h"

#include <QString>
#include <QStringList>

// What the reminder editor and its unit dialog list, apart from their windows.

// The items of the time boxes: for TimeFormatID 0 and 1 the full hours "00:00" to "23:00";
// for 2 "0:00 AM" to "11:00 AM", "12:00 PM", then "1:00 PM" to "11:00 PM". Item 13 (index
// 12) is chosen at first.
QStringList Appoint_TimeListItems(int timeFormatID);

// The day list of regular reminders, its position being the DayCode: the weekdays (texts
// 849 to 855, Monday first), then for d = 1 to 31 text 856, a blank, d and text 857.
QStringList Appoint_DayListItems();

// A month of the calendar: the position of its first day in a Monday-first week (0 Monday
// to 6 Sunday) and its number of days (February: 29 in leap years).
struct MonthLayout {
    int FirstOffset = 0;
    int Days = 0;

    friend bool operator==(const MonthLayout &, const MonthLayout &) = default;
};
MonthLayout Plan_MonthLayout(int year, int month);

// A task's unit as the editor lists it: inside the learner's own folder without the data
// root in front ("bob/Verbs/a.lxu"), elsewhere the full path; longer than 45 characters,
// "..." followed by the last 42.
QString Appoint_TaskUnitText(const QString &unitFile, const QString &dataRoot, const QString &userDir);

// A task's kind as the editor lists it: text 1023 for learning ("0"), text 1024 otherwise.
QString Appoint_TaskKindText(const QString &testType);

// OptionSheets_Load: the option sets the unit dialog offers for a kind of study: text 140
// (no option set) first, then the learner's saved sets of that kind (learning "lxo2", test
// "lxo1") from the options folder, sorted.
QStringList OptionSheets_Load(const QString &optionsDir, bool test);

// AppointFiles_Add: appends the unit dialog's task to the edit buffer's tasks. A task
// without a unit is refused (false): the trainer could do nothing with it.
bool AppointFiles_Add(Reminder &buffer, const QString &unitFile, const QString &optionSet, bool test);
