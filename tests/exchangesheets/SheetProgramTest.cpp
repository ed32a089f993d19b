// The search for spreadsheet programs and their start with arguments as a list.
#include "trainer/exchange/SheetProgram.h"

#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void writeProgram(const QString &path, const QByteArray &script = "#!/bin/sh\n") {
    writeBytes(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(SheetProgram, FindsProgramsInThePathAndTheirInstallFolders) {
    QTemporaryDir dir;
    const QString root = dir.path();
    writeProgram(root + "/bin1/libreoffice");
    writeBytes(root + "/bin1/gnumeric", "not executable");
    QDir().mkpath(root + "/bin2");
    QFile::link(root + "/bin1/libreoffice", root + "/bin2/soffice"); // the same program again
    writeProgram(root + "/bin2/calligrasheets");
    writeProgram(root + "/opt/libreoffice7.6/program/soffice");
    QDir().mkpath(root + "/opt/onlyoffice/desktopeditors/DesktopEditors"); // a folder, no program

    const QStringList found = SheetProgram_Search(
        root + "/bin1:relative/bin:" + root + "/bin2",
        {root + "/opt/libreoffice*/program/soffice", root + "/opt/onlyoffice/desktopeditors/DesktopEditors",
         root + "/missing/program"});
    EXPECT_EQ(found, QStringList({root + "/bin1/libreoffice", root + "/bin2/calligrasheets",
                                  root + "/opt/libreoffice7.6/program/soffice"}));
    EXPECT_TRUE(SheetProgram_Search(QString(), {}).isEmpty());
}

TEST(SheetProgram, StartsTheProgramWithItsArgumentsAsTheyAre) {
    QTemporaryDir dir;
    const QString program = dir.filePath("sheets");
    const QString out = dir.filePath("arguments.txt");
    writeProgram(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" '" + out.toUtf8() + "'\n");

    const QString file = QStringLiteral("my list; rm -rf $HOME.xlsx");
    ASSERT_TRUE(SheetProgram_Start(program, {file, QStringLiteral("--second")}));
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(out) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(readBytes(out), file.toUtf8() + "\n--second\n");

    EXPECT_FALSE(SheetProgram_Start(dir.filePath("missing"), {}));
    EXPECT_FALSE(SheetProgram_Start(dir.path(), {}));
}

} // namespace
