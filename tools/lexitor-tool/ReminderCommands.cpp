#include "ReminderCommands.h"

#include "assistant/reminders/DueCheck.h"
#include "assistant/reminders/ReminderFile.h"
#include "assistant/reminders/ReminderTime.h"
#include "shared/handover/ParamsFile.h"
#include "shared/handover/TaskLine.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

void print(const QJsonObject &object) {
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void complain(const QString &text) {
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

QJsonValue textOrNull(bool has, const QString &text) { return has ? QJsonValue(text) : QJsonValue(); }

QJsonObject reminderJson(const Reminder &r) {
    const bool once = r.Kind == ReminderOnce;
    const bool regular = r.Kind == ReminderRegular;
    QJsonArray tasks;
    for (const ReminderTask &task : r.Tasks)
        tasks.append(QJsonObject{{"unitFile", task.UnitFile}, {"optionFile", task.OptionFile}, {"testType", task.TestType}});
    return QJsonObject{{"active", r.Active},
                       {"description", r.Description},
                       {"kind", r.Kind},
                       {"onceDate", textOrNull(once, r.OnceDate)},
                       {"onceTime", textOrNull(once, r.OnceTime)},
                       {"dayCode", regular ? QJsonValue(r.DayCode) : QJsonValue()},
                       {"regularTime", textOrNull(regular, r.RegularTime)},
                       {"tasks", tasks}};
}

// The file's reminders, or nullopt (after a complaint) when it could not be read whole.
bool loadReminders(const QString &path, ReminderFileLoad &load) {
    load = AppointmentsFile_Load(path);
    if (load.Status == ReminderFileStatus::Ok)
        return true;
    complain(load.Status == ReminderFileStatus::NotFound ? QStringLiteral("%1: not found").arg(path)
                                                         : QStringLiteral("%1: %2").arg(path, load.Error));
    return false;
}

int dump(const QString &path) {
    ReminderFileLoad load;
    const bool ok = loadReminders(path, load);
    QJsonArray reminders;
    for (const Reminder &r : load.Reminders)
        reminders.append(reminderJson(r));
    print(QJsonObject{{"status", ok ? "ok" : "failed"}, {"reminders", reminders}});
    return ok ? 0 : 1;
}

int due(const QString &path, const QString &nowText) {
    const QDateTime now = QDateTime::fromString(nowText, Qt::ISODate);
    if (!now.isValid()) {
        complain(QStringLiteral("--now: not a time of the form YYYY-MM-DDTHH:MM:SS: %1").arg(nowText));
        return 2;
    }
    ReminderFileLoad load;
    if (!loadReminders(path, load)) {
        print(QJsonObject{{"due", QJsonValue()}});
        return 1;
    }
    const WallClock wall{now.date(), now.time()};
    for (qsizetype i = 0; i < load.Reminders.size(); ++i) {
        const DueState state = Reminder_DueState(load.Reminders[i], wall);
        if (state != DueState::NotDue) {
            print(QJsonObject{{"due", int(i + 1)}, {"passed", state == DueState::Overdue}});
            return 0;
        }
    }
    print(QJsonObject{{"due", QJsonValue()}});
    return 0;
}

int time(const QString &text, const QString &formatText) {
    bool number = false;
    const int format = formatText.toInt(&number);
    if (!number || format < 0 || format > 2) {
        complain(QStringLiteral("--format: 0, 1 or 2"));
        return 2;
    }
    const TimeCheck check = Time_Check(text, format);
    if (check.TextNo != 0) {
        print(QJsonObject{{"error", check.TextNo}});
        return 1;
    }
    print(QJsonObject{{"time", check.Time}});
    return 0;
}

QJsonArray tasksJson(const QList<HandOverTask> &tasks) {
    QJsonArray array;
    for (const HandOverTask &task : tasks) {
        const TaskUnit unit = TaskUnit_Resolve(task.UnitPath);
        array.append(QJsonObject{{"unit", unit.Path}, {"optionSet", task.OptionSet}, {"onlyUnknown", unit.OnlyUnknown}});
    }
    return array;
}

int handoverRead(const QString &path) {
    const ParamsFileTake read = ParamsFile_Read(path);
    if (read.Status != ParamsFileStatus::Taken) {
        complain(QStringLiteral("%1: %2").arg(path, read.Status == ParamsFileStatus::Absent ? QStringLiteral("not found")
                                                                                              : read.Error));
        return 1;
    }
    const TaskLine line = TaskLine_Parse(read.Line);
    print(QJsonObject{{"user", line.User.isEmpty() ? QJsonValue() : QJsonValue(line.User)},
                      {"learning", tasksJson(line.LearningTasks)},
                      {"test", tasksJson(line.TestTasks)}});
    return 0;
}

} // namespace

bool ReminderCommands_Run(const QStringList &args, int &status) {
    const auto is = [&args](qsizetype i, const char *word) { return args.size() > i && args[i] == QLatin1String(word); };
    if (args.size() == 3 && is(0, "reminders") && is(1, "dump"))
        status = dump(args[2]);
    else if (args.size() == 5 && is(0, "reminders") && is(1, "due") && is(3, "--now"))
        status = due(args[2], args[4]);
    else if (args.size() == 5 && is(0, "reminders") && is(1, "time") && is(3, "--format"))
        status = time(args[2], args[4]);
    else if (args.size() == 3 && is(0, "handover") && is(1, "read"))
        status = handoverRead(args[2]);
    else
        return false;
    return true;
}
