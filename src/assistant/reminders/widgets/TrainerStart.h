#pragma once

#include <QString>

struct Assistant;
struct Reminder;

// What became of handing a reminder's tasks to the trainer.
enum class TrainerStart {
    Started,        // the params file is written and the trainer started
    HandedOn,       // the running trainer took the tasks for the same learner
    OtherLearner,   // the running trainer has another learner logged in: nothing written
    NobodyLoggedIn, // the running trainer has nobody logged in yet: nothing written
    NoAnswer,       // a trainer runs but did not answer on its channel: nothing written
    HandOverFailed, // the token could not be stored or the params file not written
    StartFailed,    // the trainer's program could not be started (text 1005)
};

// Where the trainer's lock and channel are looked for: empty for the folder of the
// settings file, as the trainer has them.
struct TrainerPlace {
    QString LockFolder;
};

// Files_LoadToLexitor: hands the reminder's tasks to the trainer for the logged-in learner.
// When no trainer runs (its single-instance lock is free), the task line with a new
// one-time token goes into the params file (atomically, mode 0600) and the trainer's
// program MainAppPath is started without a shell and without arguments; a start that fails
// removes the file again. When a trainer runs, the line goes over its channel instead and
// its answer tells whether the learner there is the same. error: why a hand-over failed, in
// English.
TrainerStart Files_LoadToLexitor(Assistant &assistant, const Reminder &reminder, const TrainerPlace &place,
                                 QString *error = nullptr);

// The message a learner gets for an outcome; empty for the two that succeeded.
QString TrainerStart_Message(TrainerStart outcome, const QString &error);
