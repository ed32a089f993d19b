#pragma once

#include <QString>

// The trainer's channel for task hand-overs from the Assistant: a running trainer listens
// on it (LocalChannel, beside its single-instance lock) and answers every task line it is
// handed with one word.
//
//   Assistant -> trainer:  the task line, as it would stand in the params file
//   trainer -> Assistant:  TrainerChannel_Taken        the learner the line names is logged
//                                                      in: the trainer shows the tasks
//                          TrainerChannel_OtherLearner another learner is logged in: the
//                                                      tasks are dropped
//                          TrainerChannel_NobodyLoggedIn nobody is logged in yet (the
//                                                      start or the login is open): the
//                                                      tasks are dropped
inline constexpr const char *TrainerChannel_Name = "lexitor-trainer";
inline constexpr const char *TrainerChannel_Taken = "taken";
inline constexpr const char *TrainerChannel_OtherLearner = "other-learner";
inline constexpr const char *TrainerChannel_NobodyLoggedIn = "nobody-logged-in";

// Where the trainer's channel lives for the lock folder its single-instance lock is in
// (empty: the folder of the settings file).
QString TrainerChannel_Path(const QString &lockFolder = QString());
