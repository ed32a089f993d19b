#include "trainer/startup/HandOverSession.h"

#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"

#include <utility>

namespace {

// Keeps the tasks inside the learner's folder and appends them to those offered.
QStringList offer(Trainer &trainer, QList<HandOverTask> learning, QList<HandOverTask> test) {
    const QString userDir = Users_UserDir(trainer.app, trainer.currentUser().Name);
    QStringList notes = HandOver_KeepInsideUserDir(test, userDir);
    notes += HandOver_KeepInsideUserDir(learning, userDir);
    trainer.app.TestTasks += test;
    trainer.app.LearningTasks += learning;
    return notes;
}

} // namespace

HandOverIntake HandOver_TakeAtStart(Trainer &trainer, const QDateTime &now) {
    trainer.app.LearningTasks.clear();
    trainer.app.TestTasks.clear();
    trainer.handOver = Prog_GetParams(trainer.app.ParamsFile, trainer.store, trainer.users, now);
    return trainer.handOver;
}

QString HandOver_ReadFailureMessage() {
    return QStringLiteral("An error occurred while trying to read assistant file [Module1.Prog_GetParams()]");
}

QStringList HandOver_OfferAtLogin(Trainer &trainer) {
    const HandOverIntake waiting = std::exchange(trainer.handOver, HandOverIntake{});
    if (!trainer.isLoggedIn() || !HandOver_TasksBelongTo(waiting, trainer.currentUser().Name))
        return {};
    return offer(trainer, waiting.LearningTasks, waiting.TestTasks);
}

HandOverReceived HandOver_Receive(Trainer &trainer, const QString &line, const QDateTime &now) {
    HandOverReceived received;
    if (!trainer.isLoggedIn())
        return received;
    const HandOverIntake intake = HandOver_ReadLine(line, trainer.store, trainer.users, now);
    if (!HandOver_TasksBelongTo(intake, trainer.currentUser().Name)) {
        received.Receipt = HandOverReceipt::OtherLearner;
        return received;
    }
    received.Receipt = HandOverReceipt::Taken;
    received.Notes = offer(trainer, intake.LearningTasks, intake.TestTasks);
    return received;
}
