// Params files and their task lines. The input up to its first byte 0 is a params file:
// it reads without harm, the path reader agrees with the bytes reader, and the trainer's
// intake at its start (Prog_GetParams) takes the file, gives the tasks of the line to a
// known learner only, logs in only with that learner's token, and offers at the login only
// tasks inside the learner's folder, the same as when the line is handed to the running
// trainer; what the line holds, built again by the Assistant's writer, reads back the same.
// The rest of the input is what the Assistant hands over (learner, token and tasks, each
// ended by a byte 1): the line it writes reads back to those tasks.

#include "FuzzSupport.h"
#include "FuzzTexts.h"

#include "shared/handover/HandOver.h"
#include "shared/handover/HandOverToken.h"
#include "shared/handover/ParamsFile.h"
#include "shared/handover/TaskLine.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/text/TextFile.h"
#include "trainer/startup/HandOverSession.h"
#include "trainer/startup/Trainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 12, 24), QTime(18, 30), Qt::UTC);

struct Place {
    QTemporaryDir dir;
    QString params;
    QString userDir;
    QList<UserSettings> users;

    Place() {
        // The learner's folder at a place the seed inputs can name.
        params = dir.filePath(QStringLiteral("params.txt"));
        userDir = QStringLiteral("/tmp/lexitor-fuzz-params/bob");
        QDir().mkpath(userDir + QStringLiteral("/Verbs"));
        Fuzz_LoadEnglishTexts(); // the notes of dropped tasks
        users.resize(4);
        users[1].Name = QStringLiteral("bob");
        users[2].Name = QStringLiteral("Anna M\u00FCller");
        users[3].Name = QStringLiteral("a?b|c%41 d");
    }
};

Place &place() {
    static Place p;
    return p;
}

QString tokenOf(int slot) { return QStringLiteral("token%1").arg(slot); }

// A store in which every learner has a token waiting, made at kNow.
void storeTokens(MemorySettingsStore &store) {
    for (int slot = 1; slot < place().users.size(); ++slot)
        FUZZ_CHECK(HandOverToken_Store(store, slot, tokenOf(slot), kNow));
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

// The bytes the Assistant's writer (ParamsFile_Write) puts into the file for the line;
// false when the line holds a character Windows-1252 cannot hold (the hand-over fails).
bool written(const QString &line, QByteArray &bytes) {
    return TextFile_EncodeLines(QStringList{line}, bytes);
}

QList<TaskLineTask> asTasks(const TaskLine &line) {
    QList<TaskLineTask> tasks;
    for (const HandOverTask &task : line.LearningTasks)
        tasks.append(TaskLineTask{QStringLiteral("0"), task.UnitPath, task.OptionSet});
    for (const HandOverTask &task : line.TestTasks)
        tasks.append(TaskLineTask{QStringLiteral("1"), task.UnitPath, task.OptionSet});
    return tasks;
}

void checkIntake(const HandOverIntake &intake, const TaskLine &line) {
    FUZZ_CHECK(intake.Status == ParamsFileStatus::Taken);
    const int slot = line.User.isEmpty() ? 0 : User_Find(place().users, line.User);
    FUZZ_CHECK(intake.Slot == slot);
    if (slot == 0) {
        FUZZ_CHECK(intake.User.isEmpty() && !intake.LoginApproved);
        FUZZ_CHECK(intake.LearningTasks.isEmpty() && intake.TestTasks.isEmpty());
        return;
    }
    FUZZ_CHECK(intake.User == line.User);
    FUZZ_CHECK(intake.LoginApproved == (line.Token == tokenOf(slot)));
    FUZZ_CHECK(intake.LearningTasks == line.LearningTasks && intake.TestTasks == line.TestTasks);
    FUZZ_CHECK(HandOver_TasksBelongTo(intake, line.User));
}

// A trainer in which bob may log in, with the params file of the place.
void setUp(Trainer &trainer) {
    trainer.users = place().users;
    trainer.app.DataRoot = QFileInfo(place().userDir).path();
    trainer.app.ParamsFile = place().params;
}

// The tasks offered are those of the line inside the learner's folder, in their order; a
// note names each other one.
void checkOffered(const QList<HandOverTask> &offered, const QList<HandOverTask> &tasks) {
    qsizetype next = 0;
    for (const HandOverTask &task : offered) {
        while (next < tasks.size() && !(tasks[next] == task))
            ++next;
        FUZZ_CHECK(next < tasks.size());
        ++next;
    }
}

void checkParamsFile(const QByteArray &bytes) {
    const ParamsFileTake take = ParamsFile_ReadBytes(bytes);
    FUZZ_CHECK(take.Status == ParamsFileStatus::Taken || take.Status == ParamsFileStatus::Failed);
    FUZZ_CHECK((take.Status == ParamsFileStatus::Taken) == take.Error.isEmpty());

    writeFile(place().params, bytes);
    const ParamsFileTake fromPath = ParamsFile_Read(place().params);
    FUZZ_CHECK(fromPath.Status == take.Status && fromPath.Line == take.Line);

    // The start-up takes the file; bob logs in.
    MemorySettingsStore store;
    storeTokens(store);
    Trainer atStart(store);
    setUp(atStart);
    const HandOverIntake intake = HandOver_TakeAtStart(atStart, kNow.addSecs(60));
    FUZZ_CHECK(!QFileInfo::exists(place().params));
    if (take.Status != ParamsFileStatus::Taken) {
        FUZZ_CHECK(intake.Status == take.Status && intake.User.isEmpty() && intake.Slot == 0);
        return;
    }
    const TaskLine line = TaskLine_Parse(take.Line);
    checkIntake(intake, line);
    atStart.session.CurrentUser = 1;
    const QStringList notes = HandOver_OfferAtLogin(atStart);
    const bool bobs = intake.Slot == 1;
    checkOffered(atStart.app.LearningTasks, bobs ? line.LearningTasks : QList<HandOverTask>());
    checkOffered(atStart.app.TestTasks, bobs ? line.TestTasks : QList<HandOverTask>());
    FUZZ_CHECK(atStart.app.LearningTasks.size() + atStart.app.TestTasks.size() + notes.size() ==
               (bobs ? line.LearningTasks.size() + line.TestTasks.size() : 0));

    // The same line handed to a trainer in which bob is logged in already gives him the
    // same tasks.
    MemorySettingsStore runningStore;
    storeTokens(runningStore);
    Trainer running(runningStore);
    setUp(running);
    running.session.CurrentUser = 1;
    const HandOverReceived received = HandOver_Receive(running, take.Line, kNow.addSecs(60));
    FUZZ_CHECK((received.Receipt == HandOverReceipt::Taken) == bobs);
    FUZZ_CHECK(running.app.LearningTasks == atStart.app.LearningTasks && running.app.TestTasks == atStart.app.TestTasks);
    FUZZ_CHECK(received.Notes == notes);

    // What the trainer read, written again by the Assistant, reads back the same.
    QByteArray again;
    if (!written(TaskLine_Build(line.User, line.Token, asTasks(line)), again))
        return; // a value decoded to a character Windows-1252 cannot hold
    const ParamsFileTake back = ParamsFile_ReadBytes(again);
    FUZZ_CHECK(back.Status == ParamsFileStatus::Taken);
    FUZZ_CHECK(TaskLine_Parse(back.Line) == line);
}

// The Assistant's hand-over: learner, token, then type, unit and option set of each task.
void checkAssistantLine(const QByteArray &bytes) {
    const QStringList values = QString::fromUtf8(bytes).split(u'\x01');
    if (values.size() < 2)
        return;
    QList<TaskLineTask> tasks;
    TaskLine expected;
    expected.User = values[0];
    expected.Token = values[1];
    for (qsizetype i = 2; i + 2 < values.size(); i += 3) {
        const TaskLineTask task{values[i], values[i + 1], values[i + 2]};
        tasks.append(task);
        if (task.TestType == u"0")
            expected.LearningTasks.append(HandOverTask{task.UnitFile, task.OptionFile});
        else if (task.TestType == u"1")
            expected.TestTasks.append(HandOverTask{task.UnitFile, task.OptionFile});
    }
    const QString line = TaskLine_Build(expected.User, expected.Token, tasks);
    FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
    QByteArray file;
    if (!written(line, file))
        return;
    const ParamsFileTake take = ParamsFile_ReadBytes(file);
    FUZZ_CHECK(take.Status == ParamsFileStatus::Taken);
    FUZZ_CHECK(TaskLine_Parse(take.Line) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const FuzzParts parts = Fuzz_Split(Fuzz_Bytes(data, size));
    checkParamsFile(parts.first);
    checkAssistantLine(parts.second);
    return 0;
}
