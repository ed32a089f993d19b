#include "shared/handover/HandOver.h"

#include "shared/files/Paths.h"
#include "shared/handover/HandOverToken.h"
#include "shared/lang/LangTexts.h"

HandOverIntake Prog_GetParams(const QString &paramsFile, SettingsStore &store, const QList<UserSettings> &users,
                              const QDateTime &now) {
    const ParamsFileTake take = ParamsFile_Take(paramsFile);
    if (take.Status != ParamsFileStatus::Taken) {
        HandOverIntake intake;
        intake.Status = take.Status;
        intake.Error = take.Error;
        return intake;
    }
    return HandOver_ReadLine(take.Line, store, users, now);
}

HandOverIntake HandOver_ReadLine(const QString &text, SettingsStore &store, const QList<UserSettings> &users,
                                 const QDateTime &now) {
    HandOverIntake intake;
    intake.Status = ParamsFileStatus::Taken;
    const TaskLine line = TaskLine_Parse(text);
    const int slot = line.User.isEmpty() ? 0 : User_Find(users, line.User);
    if (slot == 0)
        return intake;
    intake.User = line.User;
    intake.Slot = slot;
    intake.LoginApproved = HandOverToken_Accept(store, slot, line.Token, now);
    intake.LearningTasks = line.LearningTasks;
    intake.TestTasks = line.TestTasks;
    return intake;
}

QString HandOver_PrepareLine(SettingsStore &store, int slot, const QString &userName,
                             const QList<TaskLineTask> &tasks, const QDateTime &now) {
    const QString token = HandOverToken_New();
    if (!HandOverToken_Store(store, slot, token, now))
        return QString();
    return TaskLine_Build(userName, token, tasks);
}

bool HandOver_TasksBelongTo(const HandOverIntake &intake, const QString &loggedInName) {
    return intake.Slot > 0 && !loggedInName.isEmpty() && intake.User == loggedInName;
}

QStringList HandOver_KeepInsideUserDir(QList<HandOverTask> &tasks, const QString &userDir) {
    QStringList notes;
    for (qsizetype i = 0; i < tasks.size();) {
        // A "*" task studies the ".lx1" file and writes its results to the unit beside it.
        const QString &path = tasks[i].UnitPath;
        const TaskUnit unit = TaskUnit_Resolve(path);
        const bool inside = !unit.Path.isEmpty() && Path_IsInside(unit.Path, userDir) &&
                            (!unit.OnlyUnknown || Path_IsInside(path.chopped(1), userDir));
        if (inside) {
            ++i;
            continue;
        }
        notes.append(HandOver_DroppedNote(tasks[i].UnitPath));
        tasks.removeAt(i);
    }
    return notes;
}

QString HandOver_DroppedNote(const QString &unitPath) {
    return LangText(2480).arg(unitPath);
}
