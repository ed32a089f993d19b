#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantStartup.h"
#include "shared/errors/ErrorReport.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AssistantStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        programDir = root.filePath(QStringLiteral("program"));
        pack = programDir + QStringLiteral("/english.lng");
        writeBytes(pack, "ID=English\r\n0037 Wrong password\r\n0164 The trainer is missing\r\n");
        store.setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), pack);
        store.setValue(QStringLiteral("Settings"), QStringLiteral("UserBaseDir"), root.filePath(QStringLiteral("home")));
        store.setValue(QStringLiteral("Users"), QStringLiteral("Count"), QStringLiteral("1"));
        store.setValue(QStringLiteral("Users"), Settings_UserKey(1, QStringLiteral("Name")), QStringLiteral("bob"));
        writeBytes(root.filePath(QStringLiteral("home/.keep")), "");
        saved = ErrorReport_Config();
    }
    void TearDown() override { ErrorReport_Configure(saved); }
    void placeTrainer() {
        const QString trainer = programDir + QStringLiteral("/lexitor");
        writeBytes(trainer, "#!/bin/sh\n");
        QFile::setPermissions(trainer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    StartProblem start() { return Assistant_Start(assistant, {programDir, {QStringLiteral("Arial")}}); }

    QTemporaryDir root;
    QString programDir;
    QString pack;
    MemorySettingsStore store;
    Assistant assistant{store};
    ErrorReportConfig saved;
};

TEST_F(AssistantStartupTest, ATrainerThatNeverRanStopsTheStart) {
    store.setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), QStringLiteral("none.lng"));
    EXPECT_EQ(start(), StartProblem::TrainerNeverRun);
    store.setValue(QStringLiteral("Settings"), QStringLiteral("LangPack"), programDir + QStringLiteral("/gone.lng"));
    EXPECT_EQ(start(), StartProblem::TrainerNeverRun);
    EXPECT_TRUE(StartMessage_TrainerNeverRun().contains(QStringLiteral("\n\nSie m\u00fcssen")));
}

TEST_F(AssistantStartupTest, TheTrainerMustLieBesideTheAssistantAsAProgram) {
    EXPECT_EQ(start(), StartProblem::TrainerMissing);
    writeBytes(programDir + QStringLiteral("/lexitor"), "not executable");
    EXPECT_EQ(start(), StartProblem::TrainerMissing);
    placeTrainer();
    // A marker file changes nothing about which program is started.
    writeBytes(programDir + QStringLiteral("/DevMode.txt"), "");
    EXPECT_EQ(start(), StartProblem::None);
    EXPECT_EQ(assistant.app.MainAppPath, programDir + QStringLiteral("/lexitor"));
    EXPECT_EQ(assistant.userCount(), 1);
    EXPECT_EQ(assistant.app.Title, QStringLiteral("Lexitor Assistant ") + assistant.app.Version);
}

TEST_F(AssistantStartupTest, TheDataFoldersAreMadePrivate) {
    placeTrainer();
    ASSERT_EQ(start(), StartProblem::None);
    for (const QString &folder : {assistant.app.DataRoot, assistant.app.ErrorDir}) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir()) << folder.toStdString();
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    }
}

TEST_F(AssistantStartupTest, ErrorsGoToTheAssistantsLogWithItsRecordLines) {
    placeTrainer();
    ASSERT_EQ(start(), StartProblem::None);
    testing::internal::CaptureStderr();
    Error_Report(QStringLiteral("Something failed."), QStringLiteral("frmMain.Test()"), QStringLiteral("Error #5: x"),
                 false);
    testing::internal::GetCapturedStderr();
    const QString log = QString::fromLatin1(readBytes(assistant.app.ErrorDir + QStringLiteral("/errors_assist.txt")));
    const QStringList lines = log.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 10) << log.toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Something failed."));
    EXPECT_EQ(lines[2], QStringLiteral("Procedure: LXA:frmMain.Test()"));
    EXPECT_EQ(lines[3], QStringLiteral("Details: Error #5: x"));
    EXPECT_EQ(lines[4], QStringLiteral("Program version: ") + assistant.app.Version);
    EXPECT_EQ(lines[5], QStringLiteral("File version: 1.00"));
    EXPECT_EQ(lines[6], QStringLiteral("Word list file version: 1.00"));
    EXPECT_EQ(lines[7], QStringLiteral("Record format version: 1.00"));
    EXPECT_EQ(lines[8], QStringLiteral("Reminder file version: 1.00"));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("System language: ")));
    EXPECT_FALSE(QFileInfo::exists(assistant.app.ErrorDir + QStringLiteral("/errors.txt")));
}

TEST_F(AssistantStartupTest, APackFailureIsLoggedInTheAssistantsLog) {
    writeBytes(pack, "ID=English\r\n-001 broken\r\n");
    ErrorReportConfig quiet = ErrorReport_Config();
    quiet.endProgram = [] {}; // the fatal report would end the test program
    ErrorReport_Configure(quiet);
    testing::internal::CaptureStderr();
    EXPECT_EQ(start(), StartProblem::PackFailed);
    testing::internal::GetCapturedStderr();
    const QByteArray log = readBytes(assistant.app.ErrorDir + QStringLiteral("/errors_assist.txt"));
    EXPECT_TRUE(log.contains("LXA:")) << log.toStdString();
}

} // namespace
