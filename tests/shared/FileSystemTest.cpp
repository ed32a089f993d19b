#include "shared/files/FileSystem.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A file that may not be changed here (not the user's, a read-only medium) is told in
// German; every other failure goes to the error report with its number.
TEST(DeactivateReadOnly, OnlyAnAccessErrorGetsTheGermanMessage) {
    struct Case {
        int error;
        bool message;
    };
    const Case cases[] = {{EACCES, true}, {EPERM, true}, {EROFS, true},
                          {EIO, false},   {ENOSPC, false}, {ELOOP, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        RecordedMessages messages;
        RecordedReports reports;
        File_ReportProtectionFailure(QStringLiteral("/data/bob/a.lxu"), c.error);
        if (c.message) {
            ASSERT_EQ(messages.texts().size(), 1);
            EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);
            EXPECT_EQ(messages.texts()[0],
                      QStringLiteral("Fehler beim Deaktivieren des Schreibschutzes in der Datei\n/data/bob/a.lxu"));
            EXPECT_TRUE(reports.records.isEmpty());
        } else {
            EXPECT_TRUE(messages.texts().isEmpty());
            ASSERT_EQ(reports.records.size(), 1);
            EXPECT_TRUE(reports.records[0].contains(
                QStringLiteral("An error occurred while trying to remove file protection.")));
            EXPECT_TRUE(reports.records[0].contains(QStringLiteral("Module1_File_DeactivateReadOnly(/data/bob/a.lxu)")));
            EXPECT_TRUE(reports.records[0].contains(QStringLiteral("Error #%1: ").arg(c.error)));
            EXPECT_FALSE(reports.fatal[0]);
        }
    }
}

TEST(DeactivateReadOnly, FreesAFileButNeverWhatALinkPointsAt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString own = dir.filePath(QStringLiteral("own.lxu"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    const QString link = dir.filePath(QStringLiteral("link.lxu"));
    writeBytes(own, "u");
    writeBytes(elsewhere, "x");
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(elsewhere, link));
    RecordedMessages messages;
    RecordedReports reports;

    EXPECT_TRUE(File_DeactivateReadOnly(dir.filePath(QStringLiteral("missing.lxu"))));
    EXPECT_TRUE(File_DeactivateReadOnly(own));
    EXPECT_EQ(modeOf(own), 0644u);

    EXPECT_FALSE(File_DeactivateReadOnly(link));
    EXPECT_EQ(modeOf(elsewhere), 0444u);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(reports.records.size(), 1);
}

} // namespace
