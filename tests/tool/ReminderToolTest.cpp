// lexitor-tool on reminder files and hand-over files.

#include "ToolRun.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QJsonObject json(const ToolRun &run) { return QJsonDocument::fromJson(run.out.toUtf8()).object(); }

class ReminderToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeBytes(file, "v1.00\r\n[Date #0]\r\nActive=1\r\nDesc=Verbs\r\nOption=1\r\nDate=2\r\nTime=18:30\r\n"
                         "File=/d/bob/a.lxu\r\nOptionFile=Fast\r\nTestType=1\r\n"
                         "[Date #1]\r\nActive=1\r\nDesc=Once\r\nOption=0\r\nDate=06.05.2026\r\nTime=10:15\r\n");
    }
    QTemporaryDir dir;
    QString file = dir.filePath("bob.lxp");
};

TEST_F(ReminderToolTest, DumpShowsEachReminderWithNullForFieldsItHasNot) {
    const ToolRun run = runTool({"reminders", "dump", file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject out = json(run);
    EXPECT_EQ(out["status"], "ok");
    const QJsonArray reminders = out["reminders"].toArray();
    ASSERT_EQ(reminders.size(), 2);
    EXPECT_EQ(reminders[0].toObject()["dayCode"], 2);
    EXPECT_TRUE(reminders[0].toObject()["onceDate"].isNull());
    EXPECT_EQ(reminders[0].toObject()["tasks"].toArray()[0].toObject()["optionFile"], "Fast");
    EXPECT_EQ(reminders[1].toObject()["onceTime"], "10:15");
    EXPECT_TRUE(reminders[1].toObject()["regularTime"].isNull());

    const ToolRun missing = runTool({"reminders", "dump", dir.filePath("nobody.lxp")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(json(missing)["status"], "failed");
}

TEST_F(ReminderToolTest, DueNamesTheReminderTheCheckAnnounces) {
    EXPECT_EQ(json(runTool({"reminders", "due", file, "--now", "2026-05-06T10:15:59"})),
              (QJsonObject{{"due", 2}, {"passed", false}}));
    EXPECT_EQ(json(runTool({"reminders", "due", file, "--now", "2026-05-06T18:30:00"})),
              (QJsonObject{{"due", 1}, {"passed", false}}));
    EXPECT_EQ(json(runTool({"reminders", "due", file, "--now", "2026-05-07T09:00:00"})),
              (QJsonObject{{"due", 2}, {"passed", true}}));
    EXPECT_EQ(json(runTool({"reminders", "due", file, "--now", "2026-05-06T10:14:59"})),
              (QJsonObject{{"due", QJsonValue()}}));
    EXPECT_EQ(runTool({"reminders", "due", file, "--now", "yesterday"}).exitCode, 2);
}

TEST_F(ReminderToolTest, TimeIsTakenOverOrRefusedWithItsText) {
    EXPECT_EQ(json(runTool({"reminders", "time", "1:15 pm", "--format", "2"})), (QJsonObject{{"time", "13:15"}}));
    const ToolRun refused = runTool({"reminders", "time", "12:30 am", "--format", "2"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(json(refused), (QJsonObject{{"error", 875}}));
    EXPECT_EQ(json(runTool({"reminders", "time", "9:30", "--format", "0"})), (QJsonObject{{"error", 860}}));
}

TEST_F(ReminderToolTest, HandOverReadShowsTasksButNeverTheTokenAndKeepsTheFile) {
    const QString params = dir.filePath("params.txt");
    writeBytes(params, " -user:bob?secret0token| -start_learning:/d/bob/a.lxu*?Slow| -start_test:/d/b%3F.lxu?Fast| \r\n");
    const ToolRun run = runTool({"handover", "read", params});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.out.contains("secret0token"));
    const QJsonObject out = json(run);
    EXPECT_EQ(out["user"], "bob");
    EXPECT_EQ(out["learning"].toArray()[0].toObject(),
              (QJsonObject{{"unit", "/d/bob/a.lx1"}, {"optionSet", "Slow"}, {"onlyUnknown", true}}));
    EXPECT_EQ(out["test"].toArray()[0].toObject()["unit"], "/d/b?.lxu");
    EXPECT_TRUE(QFileInfo::exists(params));

    writeBytes(params, " -start_test:/d/x.lxu?S| \r\n");
    EXPECT_TRUE(json(runTool({"handover", "read", params}))["user"].isNull());
}

} // namespace
