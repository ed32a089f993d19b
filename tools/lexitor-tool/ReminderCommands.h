#pragma once

#include <QStringList>

// lexitor-tool's commands for reminder files and hand-over files; each prints one JSON
// object on standard output and returns the exit status (0 fine, 1 a file or value that
// does not pass, 2 bad arguments).
//
//   reminders dump FILE                     the reminders of a reminder file
//   reminders due FILE --now YYYY-MM-DDTHH:MM:SS
//                                           the reminder the due check announces then
//   reminders time TEXT --format 0|1|2      a time as the reminder editor takes it over
//   handover read FILE                      the learner and tasks of a params file (the
//                                           token is never printed, the file stays)

// True when args (without the program name) are one of these commands; status is then
// the command's exit status.
bool ReminderCommands_Run(const QStringList &args, int &status);
