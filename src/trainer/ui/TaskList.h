#pragma once

#include "shared/settings/AppSettings.h"

#include <QList>
#include <QString>

// The task window's list of the tasks handed over by the Assistant (app.TestTasks and
// app.LearningTasks), apart from the window: its lines, the task a line stands for, and
// the removal of a task. A line's key is "T" or "L" followed by the task's number in its
// list, counted from 1.

struct TaskRow {
    QString Key;       // "T1", "L2", ...
    QString Unit;      // the unit relative to the data root, shortened (Tasks_UnitText)
    QString Kind;      // text 828 for a test, 829 for learning
    QString OptionSet; // the option set's name as handed over
};

// Tasks_Load's lines: every test task in its order, then every learning task.
QList<TaskRow> Tasks_Rows(const AppSettings &app);

// The "unit" column: the path in its stored form relative to the data root (empty for a
// path outside it); longer than 25 characters, "..." and its last 25 characters.
QString Tasks_UnitText(const QString &unitPath, const QString &dataRoot);

enum class TaskKind { None, Learning, Test };

struct TaskPick {
    TaskKind Kind = TaskKind::None;
    HandOverTask Task;
};

// The task of a key; Kind None for a key of no task.
TaskPick Task_Pick(const AppSettings &app, const QString &key);

// Task_Delete: removes the task of the key from its list (the later tasks move up). A key
// of no task removes nothing. True when a task was removed.
bool Task_Delete(AppSettings &app, const QString &key);

// True while a task waits.
bool Tasks_Any(const AppSettings &app);
