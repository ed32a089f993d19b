#pragma once

#include "shared/settings/AppSettings.h"

#include <QList>
#include <QString>

// The task line: the one line of the params file by which the Assistant hands a learner
// and the tasks of a reminder to the trainer. It is a row of parts, each a switch, a value
// and the end mark "|":
//   "-user:" NAME "?" TOKEN "|"                  the learner and a one-time token
//   "-start_learning:" UNIT "?" OPTIONSET "|"    a unit to learn with an option set
//   "-start_test:" UNIT "?" OPTIONSET "|"        a unit to test with an option set
// The Assistant writes a blank, the user part, a blank, then one part per task in the
// reminder's order, each followed by a blank.
//
// Names and paths may hold "?", "|" and line breaks, so every value is written with "%",
// "?", "|", CR and LF as "%25", "%3F", "%7C", "%0D", "%0A"; the trainer reads the line part
// by part from the left and never searches it for a switch, so a folder named
// "-start_test:x" is only a name. A value without such characters reads the same either way.

// One task as a reminder holds it: TestType "0" learning, "1" test; other types make no part.
struct TaskLineTask {
    QString TestType;
    QString UnitFile;   // a full path; ending in "*": the words not known in the last test
    QString OptionFile; // the option set's name as listed, or text 140 for none
};

// What the trainer reads from a task line.
struct TaskLine {
    QString User;           // the learner's name; empty without a user part holding "?"
    QString Token;          // the one-time token of the user part
    QList<HandOverTask> LearningTasks; // in the order of their parts
    QList<HandOverTask> TestTasks;     // likewise

    friend bool operator==(const TaskLine &, const TaskLine &) = default;
};

// The switches of the parts.
QString TaskLine_UserSwitch();     // "-user:"
QString TaskLine_LearningSwitch(); // "-start_learning:"
QString TaskLine_TestSwitch();     // "-start_test:"

// A value as the line holds it, and back. Decoding leaves a "%" that is not followed by
// two hexadecimal digits as it stands.
QString TaskLine_EncodeValue(const QString &value);
QString TaskLine_DecodeValue(const QString &encoded);

// The Assistant's side: the line for the learner, the token and the tasks in their order.
QString TaskLine_Build(const QString &user, const QString &token, const QList<TaskLineTask> &tasks);

// The trainer's side. The line is trimmed; then, from the left, each text up to the next
// "|" is one part (leading blanks of the rest removed after each). The first user part
// gives User and Token (name before the first "?", token after it; without "?" no user);
// later user parts are ignored. A learning or test part whose value holds a "?" becomes the
// next task of its kind (unit before the first "?", option set after it); one without "?"
// is dropped. A part of no known switch is skipped; a rest without "|" ends the reading.
TaskLine TaskLine_Parse(const QString &line);

// The unit a task means: a path ending in "*" stands for the unit's file of the words not
// known in its last test, the path without its last five characters followed by ".lx1".
struct TaskUnit {
    QString Path;
    bool OnlyUnknown = false;

    friend bool operator==(const TaskUnit &, const TaskUnit &) = default;
};
TaskUnit TaskUnit_Resolve(const QString &unitPath);
