#include "shared/handover/HandOver.h"
#include "shared/handover/HandOverToken.h"
#include "shared/handover/ParamsFile.h"
#include "shared/handover/TaskLine.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/MemorySettingsStore.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 5, 6), QTime(18, 30), Qt::UTC);

int modeOf(const QString &path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

class ParamsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/Lexitor";
        ASSERT_TRUE(QDir().mkpath(root + "/bob/Verbs"));
        ASSERT_TRUE(QDir().mkpath(root + "/bobby"));
        params = root + "/params.txt";
        users.resize(3);
        users[1].Name = "alice";
        users[2].Name = "bob";
    }

    QString bobLine(const QString &token) const {
        return TaskLine_Build("bob", token,
                              {{"1", root + "/bob/Verbs/irregular.lxu", "Fast"}, {"0", root + "/bob/a.lxu*", "Slow"}});
    }

    QTemporaryDir dir;
    QString root;
    QString params;
    QList<UserSettings> users;
    MemorySettingsStore store;
};

TEST_F(ParamsFileTest, WrittenAsOneCrLfLineOnlyItsOwnerMayRead) {
    ASSERT_TRUE(ParamsFile_Write(params, " -user:bob?t| "));
    EXPECT_EQ(readBytes(params), " -user:bob?t| \r\n");
    EXPECT_EQ(modeOf(params), 0600);

    writeBytes(params, "older hand-over\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(params).constData(), 0644), 0);
    ASSERT_TRUE(ParamsFile_Write(params, "-user:bob?u|"));
    EXPECT_EQ(readBytes(params), "-user:bob?u|\r\n") << "the newest hand-over wins";
    EXPECT_EQ(modeOf(params), 0600);
}

TEST_F(ParamsFileTest, NeverWrittenThroughALink) {
    const QString elsewhere = dir.path() + "/elsewhere.txt";
    writeBytes(elsewhere, "keep");
    ASSERT_TRUE(QFile::link(elsewhere, params));
    QString error;
    EXPECT_FALSE(ParamsFile_Write(params, "-user:bob?t|", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(elsewhere), "keep");
}

TEST_F(ParamsFileTest, TakenLineIsTheFirstAndTheFileIsGone) {
    writeBytes(params, "-user:bob?t|\nsecond line\r\n");
    const ParamsFileTake take = ParamsFile_Take(params);
    EXPECT_EQ(take.Status, ParamsFileStatus::Taken);
    EXPECT_EQ(take.Line, "-user:bob?t|");
    EXPECT_FALSE(QFileInfo::exists(params));

    EXPECT_EQ(ParamsFile_Take(params).Status, ParamsFileStatus::Absent);
}

// Bytes already in memory read as the file with them does.
TEST_F(ParamsFileTest, BytesReadAsTheFileHoldingThem) {
    const QList<QByteArray> files{"-user:bob?t|\r\nsecond\r\n", "-user:bob?t|", "a\rb\r\r\n", "\n-user:bob?t|\n",
                                  "", "-user:bob\x81?t|\r\n", QByteArray(ParamsFile_MaxLineBytes + 1, 'x')};
    for (const QByteArray &bytes : files) {
        writeBytes(params, bytes);
        const ParamsFileTake file = ParamsFile_Read(params);
        const ParamsFileTake memory = ParamsFile_ReadBytes(bytes);
        EXPECT_EQ(memory.Status, file.Status) << bytes.left(20).toStdString();
        EXPECT_EQ(memory.Line, file.Line) << bytes.left(20).toStdString();
        EXPECT_EQ(memory.Error, file.Error) << bytes.left(20).toStdString();
    }
}

TEST_F(ParamsFileTest, WhatIsNoRegularFileIsLeftAlone) {
    const QString target = dir.path() + "/target.txt";
    writeBytes(target, "-user:bob?t|\r\n");
    ASSERT_TRUE(QFile::link(target, params));
    EXPECT_EQ(ParamsFile_Take(params).Status, ParamsFileStatus::Ignored);
    EXPECT_TRUE(QFileInfo(params).isSymLink());
    EXPECT_EQ(readBytes(target), "-user:bob?t|\r\n");
    ASSERT_TRUE(QFile::remove(params));

    ASSERT_TRUE(QDir().mkdir(params));
    EXPECT_EQ(ParamsFile_Take(params).Status, ParamsFileStatus::Ignored);
    ASSERT_TRUE(QDir().rmdir(params));

    ASSERT_EQ(::mkfifo(QFile::encodeName(params).constData(), 0600), 0);
    EXPECT_EQ(ParamsFile_Take(params).Status, ParamsFileStatus::Ignored) << "a pipe is never waited on";
}

TEST_F(ParamsFileTest, UndecodableLineIsDeletedAndFails) {
    writeBytes(params, "-user:bob\x81?t|\r\n");
    const ParamsFileTake take = ParamsFile_Take(params);
    EXPECT_EQ(take.Status, ParamsFileStatus::Failed);
    EXPECT_TRUE(take.Line.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(params));
}

TEST_F(ParamsFileTest, FileThatCannotBeDeletedIsIgnored) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the owner of every file may delete it";
    writeBytes(params, "-user:bob?t|\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 0500), 0);
    const ParamsFileTake take = ParamsFile_Take(params);
    ::chmod(QFile::encodeName(root).constData(), 0700);
    EXPECT_EQ(take.Status, ParamsFileStatus::NotDeleted);
    EXPECT_TRUE(take.Line.isEmpty());
}

TEST_F(ParamsFileTest, ValidTokenLogsTheLearnerInOnce) {
    const QString token = HandOverToken_New();
    ASSERT_TRUE(HandOverToken_Store(store, 2, token, kNow));
    ASSERT_TRUE(ParamsFile_Write(params, bobLine(token)));

    const HandOverIntake first = Prog_GetParams(params, store, users, kNow.addSecs(20));
    EXPECT_EQ(first.Status, ParamsFileStatus::Taken);
    EXPECT_EQ(first.User, "bob");
    EXPECT_EQ(first.Slot, 2);
    EXPECT_TRUE(first.LoginApproved);
    EXPECT_EQ(first.TestTasks, (QList<HandOverTask>{{root + "/bob/Verbs/irregular.lxu", "Fast"}}));
    EXPECT_EQ(first.LearningTasks, (QList<HandOverTask>{{root + "/bob/a.lxu*", "Slow"}}));
    EXPECT_FALSE(QFileInfo::exists(params));

    // The same file again (a copy kept by someone): the token is used up.
    ASSERT_TRUE(ParamsFile_Write(params, bobLine(token)));
    const HandOverIntake replay = Prog_GetParams(params, store, users, kNow.addSecs(30));
    EXPECT_FALSE(replay.LoginApproved);
    EXPECT_EQ(replay.User, "bob") << "the login opens with the learner chosen";
    EXPECT_TRUE(HandOver_TasksBelongTo(replay, "bob"));
    EXPECT_FALSE(HandOver_TasksBelongTo(replay, "alice"));
    EXPECT_FALSE(HandOver_TasksBelongTo(replay, "Bob"));
}

// From the Assistant's press on "start" to the trainer's start-up, and the same line
// handed to a trainer that is running already.
TEST_F(ParamsFileTest, PreparedLineLogsInThroughTheFileOrTheRunningTrainer) {
    const QList<TaskLineTask> tasks{{"1", root + "/bob/Verbs/irregular.lxu", "Fast"}};
    const QString line = HandOver_PrepareLine(store, 2, "bob", tasks, kNow);
    ASSERT_FALSE(line.isEmpty());
    ASSERT_TRUE(ParamsFile_Write(params, line));
    EXPECT_TRUE(Prog_GetParams(params, store, users, kNow.addSecs(3)).LoginApproved);

    const QString running = HandOver_PrepareLine(store, 2, "bob", tasks, kNow);
    const HandOverIntake intake = HandOver_ReadLine(running, store, users, kNow.addSecs(3));
    EXPECT_TRUE(intake.LoginApproved);
    EXPECT_EQ(intake.TestTasks, (QList<HandOverTask>{{root + "/bob/Verbs/irregular.lxu", "Fast"}}));
    EXPECT_FALSE(HandOver_ReadLine(running, store, users, kNow.addSecs(4)).LoginApproved) << "replayed";

    store.setSyncFails(true);
    EXPECT_TRUE(HandOver_PrepareLine(store, 2, "bob", tasks, kNow).isEmpty());
}

TEST_F(ParamsFileTest, ExpiredOrWrongTokenOnlyChoosesTheLearner) {
    ASSERT_TRUE(HandOverToken_Store(store, 2, "right", kNow));
    ASSERT_TRUE(ParamsFile_Write(params, bobLine("right")));
    EXPECT_FALSE(Prog_GetParams(params, store, users, kNow.addSecs(601)).LoginApproved);

    ASSERT_TRUE(HandOverToken_Store(store, 2, "right", kNow));
    ASSERT_TRUE(ParamsFile_Write(params, bobLine("wrong")));
    const HandOverIntake wrong = Prog_GetParams(params, store, users, kNow);
    EXPECT_FALSE(wrong.LoginApproved);
    EXPECT_EQ(wrong.Slot, 2);
    EXPECT_EQ(wrong.TestTasks.size(), 1);
}

TEST_F(ParamsFileTest, UnknownOrMissingLearnerGetsNothing) {
    for (const QString &line : {TaskLine_Build("carol", "t", {{"1", root + "/bob/x.lxu", "S"}}),
                                TaskLine_Build("BOB", "t", {{"1", root + "/bob/x.lxu", "S"}}),
                                QString("-start_test:" + root + "/bob/x.lxu?S|")}) {
        ASSERT_TRUE(ParamsFile_Write(params, line));
        const int before = int(store.operations().size());
        const HandOverIntake intake = Prog_GetParams(params, store, users, kNow);
        EXPECT_EQ(intake.Status, ParamsFileStatus::Taken) << line.toStdString();
        EXPECT_EQ(intake.Slot, 0) << line.toStdString();
        EXPECT_TRUE(intake.User.isEmpty());
        EXPECT_TRUE(intake.TestTasks.isEmpty());
        EXPECT_FALSE(HandOver_TasksBelongTo(intake, "bob"));
        EXPECT_EQ(int(store.operations().size()), before) << "nothing is written for an unknown name";
        EXPECT_FALSE(QFileInfo::exists(params));
    }
    EXPECT_EQ(users.size(), 3);
}

TEST_F(ParamsFileTest, OnlyUnitsInsideTheLearnersFolderAreKept) {
    LangTexts texts;
    for (int i = 0; i <= 2480; ++i)
        texts.Texts.append(i == 2480 ? QStringLiteral("dropped %1") : QString());
    LangTexts_Set(texts);
    ASSERT_TRUE(QFile::link(dir.path(), root + "/bob/outside"));
    const QString userDir = root + "/bob/";
    QList<HandOverTask> tasks{
        {root + "/bob/Verbs/irregular.lxu", "A"},
        {root + "/alice/secret.lxu", "B"},
        {root + "/bob/a.lxu*", "C"},
        {root + "/bobby/a.lxu", "D"},
        {root + "/bob/../alice/a.lxu", "E"},
        {root + "/bob/outside/a.lxu", "F"},
        {"", "G"},
        {"relative/bob/a.lxu", "H"},
    };
    const QStringList notes = HandOver_KeepInsideUserDir(tasks, userDir);
    EXPECT_EQ(tasks, (QList<HandOverTask>{{root + "/bob/Verbs/irregular.lxu", "A"}, {root + "/bob/a.lxu*", "C"}}));
    ASSERT_EQ(notes.size(), 6);
    EXPECT_EQ(notes[0], "dropped " + root + "/alice/secret.lxu");
    LangTexts_Set(LangTexts());
}

} // namespace
