#pragma once

#include "shared/handover/ParamsFile.h"
#include "shared/handover/TaskLine.h"
#include "shared/settings/AppSettings.h"
#include "shared/settings/SettingsStore.h"
#include "shared/settings/UserSettings.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The trainer's reading of a task hand-over, from the params file to the tasks it may
// offer. The file logs nobody in by itself: only a valid one-time token does (see
// HandOverToken.h), and the tasks belong to the learner the line names.

struct HandOverIntake {
    ParamsFileStatus Status = ParamsFileStatus::Absent;
    QString Error;       // why the file was not taken, in English (for the error log)
    QString User;        // the learner named by the line, when the store knows that name
    int Slot = 0;        // that learner's slot, 0 when none
    bool LoginApproved = false; // the token was accepted: log the learner in at once
    QList<HandOverTask> LearningTasks; // kept only for User (see HandOver_TasksBelongTo)
    QList<HandOverTask> TestTasks;
};

// Prog_GetParams: takes the params file (ParamsFile_Take) and reads its line with
// HandOver_ReadLine. Status and Error tell what became of the file.
HandOverIntake Prog_GetParams(const QString &paramsFile, SettingsStore &store, const QList<UserSettings> &users,
                              const QDateTime &now = QDateTime::currentDateTimeUtc());

// Reads a task line (from the params file, or handed to a running trainer). users holds
// the learners as the store has them (users[0] unused, slots 1 to Count). A name that is
// no learner's (exact comparison) gives no user and no tasks: a hand-over never leads to a
// new user. A line without a learner gives no tasks either. For a known learner the token
// is checked and used up (HandOverToken_Accept); without a valid token the login opens with
// that learner chosen, and the tasks wait for that learner's login. Status is Taken.
HandOverIntake HandOver_ReadLine(const QString &line, SettingsStore &store, const QList<UserSettings> &users,
                                 const QDateTime &now = QDateTime::currentDateTimeUtc());

// The Assistant's side of a hand-over for the learner in slot: a new token, its hash stored
// (HandOverToken_Store), and the task line with the tasks in their order. Empty when the
// store could not be written: nothing may be handed over then.
QString HandOver_PrepareLine(SettingsStore &store, int slot, const QString &userName,
                             const QList<TaskLineTask> &tasks, const QDateTime &now = QDateTime::currentDateTimeUtc());

// True when the handed-over tasks may be offered to the learner who logged in: exactly the
// learner the line named.
bool HandOver_TasksBelongTo(const HandOverIntake &intake, const QString &loggedInName);

// Keeps the tasks whose unit (and for a path ending in "*" also its ".lx1" file) lies inside the
// logged-in learner's own folder, by canonical paths compared exactly (links resolved, so
// a link inside that leads out counts as outside). Every other task is removed; the
// returned notes (text 2480, one per removed task, in order) say which units were dropped.
QStringList HandOver_KeepInsideUserDir(QList<HandOverTask> &tasks, const QString &userDir);

// The note for one dropped task.
QString HandOver_DroppedNote(const QString &unitPath);
