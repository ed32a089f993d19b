#pragma once

#include "shared/handover/HandOver.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct Trainer;

// The trainer's side of a task hand-over from the Assistant: what the start-up takes from
// the params file, what a login makes of it, and a task line handed to the running trainer.
// The rules of the line, the token and the learner's folder are those of HandOver.h.

// The start-up's reading (after the users are loaded): the params file is taken and read
// (Prog_GetParams), the result waits in trainer.handOver for the login, and the tasks
// offered so far are emptied. The caller tells the learner about a file that could not be
// read (Status Failed, see HandOver_ReadFailureMessage).
HandOverIntake HandOver_TakeAtStart(Trainer &trainer, const QDateTime &now = QDateTime::currentDateTimeUtc());

// The message for a params file that could not be read.
QString HandOver_ReadFailureMessage();

// Right after a login: the waiting tasks become the tasks offered (app.LearningTasks,
// app.TestTasks) when they belong to exactly the learner who logged in, keeping only those
// inside that learner's folder; the waiting hand-over is then gone, whoever logged in.
// Returns the notes of the tasks dropped for lying outside the folder.
QStringList HandOver_OfferAtLogin(Trainer &trainer);

// What became of a task line handed to the running trainer.
enum class HandOverReceipt {
    Taken,          // the logged-in learner's tasks are offered (added to those waiting)
    OtherLearner,   // the line names another learner, or no known learner: nothing taken
    NobodyLoggedIn, // nobody is logged in: the line is not read
};

struct HandOverReceived {
    HandOverReceipt Receipt = HandOverReceipt::NobodyLoggedIn;
    QStringList Notes; // tasks dropped for lying outside the learner's folder
};

// A task line handed to the running trainer (from the Assistant, over the trainer's local
// socket). The learner is already logged in, so the line logs nobody in; its tasks are
// taken only for the logged-in learner, and only those inside that learner's folder.
HandOverReceived HandOver_Receive(Trainer &trainer, const QString &line,
                                  const QDateTime &now = QDateTime::currentDateTimeUtc());
