#include "trainer/units/UnitVersions.h"
#include "support/FileSizeLimit.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A fixed day for the creation date that a conversion writes.
class FixedToday : public ::testing::Test {
protected:
    void SetUp() override {
        FileLXU_SetDateSource([] { return QDate(2009, 2, 3); });
    }
    void TearDown() override { FileLXU_SetDateSource({}); }

    QTemporaryDir dir;
};

ino_t inodeOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

const QByteArray kCurrentUnit = "\"v1.00\"\r\n"
                                "\"i0;16.11.2005;45;00.00.0000\"\r\n"
                                "\"i1;English: general vocabulary\"\r\n"
                                "\"i2;First line#second line\"\r\n"
                                "\"1<;>M<;>mischief<;>Unheil, Schaden<;><;>\"\r\n"
                                "\"1.0<;>S<;>mischievous<;>boshaft<;><;>\"\r\n"
                                "\r\n"
                                "\"2<;>M<;>caf\xe9<;>Caf\xe9<;><;>\"\r\n";

} // namespace

TEST_F(FixedToday, FormatVersionOfEachKindOfFile) {
    struct Case {
        const char *name;
        QByteArray bytes;
        QString version;
    };
    const Case cases[] = {
        {"current.lxu", kCurrentUnit, "1.00"},
        {"newer.lxu", "\"v1.01\"\r\n\"i0;01.01.2020;0;00.00.0000\"\r\n", "1.01"},
        {"lf-only.lxu", "\"v1.00\"\n\"i0;01.01.2020;0;00.00.0000\"\n", "1.00"},
        {"old.lxu", "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n", "0.00"},
        {"starts-empty.lxu", "\r\n\"v1.00\"\r\n", "0.00"}, // only the very first line counts
        {"short.lxu", "\"v1\"\r\n", "1\""},                // a short line gives what it has
        {"bom.lxu", "\xEF\xBB\xBF" + kCurrentUnit, "1.00"}, // a byte order mark is skipped
        {"bom-old.lxu", "\xEF\xBB\xBF\"1<;>M<;>dog<;>Hund<;><;>\"\r\n", "0.00"},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(c.name);
        writeBytes(path, c.bytes);
        StderrCapture err;
        EXPECT_EQ(FileLXU_GetFormatVersion(path), c.version) << c.name;
        EXPECT_EQ(err.text(), QString()) << c.name << ": no report";
    }
}

TEST_F(FixedToday, FormatVersionOfAnEmptyOrMissingFileIsEmptyAndReported) {
    const QString empty = dir.filePath("empty.lxu");
    writeBytes(empty, "");
    const QString missing = dir.filePath("missing.lxu");
    for (const auto &[path, number] : {std::pair{empty, "Error #62: "}, std::pair{missing, "Error #53: "}}) {
        StderrCapture err;
        EXPECT_EQ(FileLXU_GetFormatVersion(path), QString());
        const QString report = err.text();
        EXPECT_TRUE(report.contains("An error occurred while trying to receive file format information."));
        EXPECT_TRUE(report.contains("Module1_FileLXU_GetFormatVersion(" + path + ")"));
        EXPECT_TRUE(report.contains("The file \"" + path +
                                    "\" is defect or contains an unsupported file format."))
            << qPrintable(report);
        EXPECT_TRUE(report.contains(number)) << qPrintable(report);
    }
}

TEST_F(FixedToday, OldFileConvertsToTheCurrentLayout) {
    const QString path = dir.filePath("old.lxu");
    writeBytes(path, "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n"
                     "\"2<;>M<;>cat<;>Katze<;><;>\"\r\n"
                     "\r\n"
                     "\"2.0<;>S<;>kitten<;>K\xe4tzchen<;><;>\"\r\n"
                     "\"3<;>M<;>\"quoted\"<;>\"zitiert\"<;><;>\"\r\n"
                     "\"4<;>M<;>mouse<;>Maus<;>maUs<;>small\"\r\n");
    EXPECT_TRUE(FileLXU_ConvertToRecentVersion(path));
    EXPECT_EQ(readBytes(path), QByteArray("\"v1.00\"\r\n"
                                          "\"i0;03.02.2009;6;00.00.0000\"\r\n"
                                          "\"i1;\"\r\n"
                                          "\"i2;\"\r\n"
                                          "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n"
                                          "\"2<;>M<;>cat<;>Katze<;><;>\"\r\n"
                                          "\"2.0<;>S<;>kitten<;>K\xe4tzchen<;><;>\"\r\n"
                                          "\"3<;>M<;>\"quoted\"<;>\"zitiert\"<;><;>\"\r\n"
                                          "\"4<;>M<;>mouse<;>Maus<;>maUs<;>small\"\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.lxu"})
        << "no temporary file left";
    // Converting again changes nothing.
    const QByteArray once = readBytes(path);
    EXPECT_FALSE(FileLXU_ConvertToRecentVersion(path));
    EXPECT_EQ(readBytes(path), once);
}

TEST_F(FixedToday, UnquotedAndShortLinesAndLeadingEmptyLines) {
    const QString path = dir.filePath("mixed.lxu");
    writeBytes(path, "\r\n\r\n"                            // leading empty lines are not counted
                     "1<;>M<;>dog<;>Hund<;><;>\r\n"        // written by another program
                     "\"2<;>M<;>cat<;>Katze<;><;>\r\n"     // an opening quote only
                     "\"x\"\r\n"                           // three characters: dropped, counted
                     "\"3<;>M<;>owl<;>Eule<;><;>\"");      // last line without an end
    EXPECT_TRUE(FileLXU_ConvertToRecentVersion(path));
    EXPECT_EQ(readBytes(path), QByteArray("\"v1.00\"\r\n"
                                          "\"i0;03.02.2009;4;00.00.0000\"\r\n"
                                          "\"i1;\"\r\n"
                                          "\"i2;\"\r\n"
                                          "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n"
                                          "\"\"2<;>M<;>cat<;>Katze<;><;>\"\r\n"
                                          "\"3<;>M<;>owl<;>Eule<;><;>\"\r\n"));
}

// An old unit saved with a byte order mark is converted as version 0.00; the mark does not
// become part of its first entry.
TEST_F(FixedToday, OldFileBehindAByteOrderMarkLosesTheMark) {
    const QString path = dir.filePath("bom-old.lxu");
    writeBytes(path, "\xEF\xBB\xBF\"1<;>M<;>dog<;>Hund<;><;>\"\r\n");
    EXPECT_TRUE(FileLXU_ConvertToRecentVersion(path));
    EXPECT_EQ(readBytes(path), QByteArray("\"v1.00\"\r\n"
                                          "\"i0;03.02.2009;1;00.00.0000\"\r\n"
                                          "\"i1;\"\r\n"
                                          "\"i2;\"\r\n"
                                          "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n"));
}

TEST_F(FixedToday, EmptyFileBecomesAUnitWithoutEntries) {
    const QString path = dir.filePath("empty.lxu");
    writeBytes(path, "");
    EXPECT_TRUE(FileLXU_ConvertToRecentVersion(path));
    EXPECT_EQ(readBytes(path), QByteArray("\"v1.00\"\r\n\"i0;03.02.2009;0;00.00.0000\"\r\n"
                                          "\"i1;\"\r\n\"i2;\"\r\n"));
}

TEST_F(FixedToday, CurrentAndNewerFilesAreNeverTouched) {
    for (const QByteArray &bytes :
         {kCurrentUnit, "\xEF\xBB\xBF" + kCurrentUnit, QByteArray("\"v1.01\"\r\n\"i0;x\"\r\nanything\xff\r\n"),
          QByteArray("\r\n\"v1.00\"\r\n\"i0;01.01.2020;0;00.00.0000\"\r\n")}) {
        const QString path = dir.filePath("unit.lxu");
        writeBytes(path, bytes);
        const ino_t before = inodeOf(path);
        EXPECT_FALSE(FileLXU_ConvertToRecentVersion(path));
        EXPECT_EQ(readBytes(path), bytes);
        EXPECT_EQ(inodeOf(path), before) << "the file was not rewritten";
    }
}

TEST_F(FixedToday, WriteProtectedOldFileIsConvertedAndWritableAfterwards) {
    const QString path = dir.filePath("ro.lxu");
    writeBytes(path, "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    QString problem;
    EXPECT_TRUE(FileLXU_ConvertToRecentVersion(path, &problem));
    EXPECT_EQ(problem, QString());
    EXPECT_TRUE(readBytes(path).startsWith("\"v1.00\"\r\n"));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(FixedToday, FailedConversionKeepsTheOldFileAndReports) {
    const QString path = dir.filePath("big.lxu");
    QByteArray old;
    for (int i = 1; i <= 2000; ++i)
        old += "\"" + QByteArray::number(i) + "<;>M<;>word<;>Wort<;><;>\"\r\n";
    writeBytes(path, old);
    StderrCapture err;
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(FileLXU_ConvertToRecentVersion(path));
    }
    const QString report = err.text();
    EXPECT_TRUE(report.contains("An error occurred while converting from file version 0.00."));
    EXPECT_TRUE(report.contains("Module1_FileLXU_ConvertFrom000(" + path + ")"));
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.lxu"});
}

TEST_F(FixedToday, UndecodableOldFileIsReportedAndKept) {
    const QString path = dir.filePath("bad.lxu");
    const QByteArray bytes = "\"1<;>M<;>dog<;>Hund\x81<;><;>\"\r\n";
    writeBytes(path, bytes);
    StderrCapture err;
    EXPECT_FALSE(FileLXU_ConvertToRecentVersion(path));
    const QString report = err.text();
    EXPECT_TRUE(report.contains("Converting failed."));
    EXPECT_TRUE(report.contains("Converting the file \"" + path + "\" failed."));
    EXPECT_TRUE(report.contains("Error #321: "));
    EXPECT_EQ(readBytes(path), bytes);
}

TEST_F(FixedToday, HeaderReadersOnlyReadCurrentFiles) {
    const QString current = dir.filePath("current.lxu");
    writeBytes(current, kCurrentUnit);
    EXPECT_EQ(FileLXU_GetPropDescription(current), "English: general vocabulary");
    EXPECT_EQ(FileLXU_GetPropIntro(current), "First line#second line") << "stored form";

    const QString newer = dir.filePath("newer.lxu");
    writeBytes(newer, QByteArray(kCurrentUnit).replace("v1.00", "v1.01"));
    const QString old = dir.filePath("old.lxu");
    writeBytes(old, "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n\"2<;>M<;>a<;>b<;><;>\"\r\n"
                    "\"3<;>M<;>a<;>b<;><;>\"\r\n\"4<;>M<;>a<;>b<;><;>\"\r\n");
    for (const QString &path : {newer, old}) {
        StderrCapture err;
        EXPECT_EQ(FileLXU_GetPropDescription(path), QString()) << qPrintable(path);
        EXPECT_EQ(FileLXU_GetPropIntro(path), QString()) << qPrintable(path);
        EXPECT_EQ(err.text(), QString());
    }

    // Short header lines give empty values; a file that ends before its intro is reported.
    const QString shortFile = dir.filePath("short.lxu");
    writeBytes(shortFile, "\"v1.00\"\r\n\"i0;\"\r\n\"i1\"\r\n");
    StderrCapture err;
    EXPECT_EQ(FileLXU_GetPropDescription(shortFile), QString());
    EXPECT_EQ(FileLXU_GetPropIntro(shortFile), QString());
    const QString report = err.text();
    EXPECT_FALSE(report.contains("Module1_FileLXU_GetPropDescription("));
    EXPECT_TRUE(report.contains("An error occurred while reading file information."));
    EXPECT_TRUE(report.contains("Module1_FileLXU_GetPropIntro(" + shortFile + ")"));
    EXPECT_TRUE(report.contains("Error #62: "));
}

TEST_F(FixedToday, LastTestDateReplacesOnlyTheDateOfHeader0) {
    const QString path = dir.filePath("unit.lxu");
    writeBytes(path, "\"v1.00\"\r\n"
                     "\"i0;16.11.2005;45;00.00.0000\"\r\n"
                     "\"i1;desc\"\r\n"
                     "\"i2;intro#two\"\r\n"
                     "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n"
                     "\"1.0<;>S<;>puppy<;>Welpe<;><;>\"\r\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_TRUE(FileLXU_ChangePropLastTest(path, "24.12.2007"));
    EXPECT_EQ(readBytes(path), QByteArray("\"v1.00\"\r\n"
                                          "\"i0;16.11.2005;45;24.12.2007\"\r\n"
                                          "\"i1;desc\"\r\n"
                                          "\"i2;intro#two\"\r\n"
                                          "\"1<;>M<;>dog<;>Hund<;><;>\"\r\n"
                                          "\"1.0<;>S<;>puppy<;>Welpe<;><;>\"\r\n"));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(FixedToday, LastTestDateLeavesFilesWithoutHeaderAlone) {
    const QByteArray files[] = {
        // version 0.00: the second line is an entry, its annotation must stay whole
        "\"1<;>M<;>dog<;>Hund<;><;>an annotation\"\r\n\"2<;>M<;>cat<;>Katze<;><;>another one\"\r\n",
        // newer version
        "\"v1.01\"\r\n\"i0;16.11.2005;45;00.00.0000\"\r\n",
        // version line, but an entry in place of header 0
        "\"v1.00\"\r\n\"1<;>M<;>dog<;>Hund<;><;>annotation\"\r\n",
        // header 0 too short to hold a date
        "\"v1.00\"\r\n\"i0;1\"\r\n",
    };
    for (const QByteArray &bytes : files) {
        const QString path = dir.filePath("unit.lxu");
        writeBytes(path, bytes);
        StderrCapture err;
        EXPECT_FALSE(FileLXU_ChangePropLastTest(path, "24.12.2007"));
        EXPECT_EQ(readBytes(path), bytes);
        const QString report = err.text();
        EXPECT_TRUE(report.contains("An error occurred while trying to update a file."));
        EXPECT_TRUE(report.contains("Module1_FileLXU_ChangePropLastTest(" + path + ", 24.12.2007)"));
    }
}

TEST(UnknownWordsFile, CompanionNextToTheUnit) {
    QTemporaryDir dir;
    const QString unit = dir.filePath("bob/English.lxu");
    writeBytes(unit, kCurrentUnit);
    EXPECT_EQ(FileLXU_LX1Path(unit), dir.filePath("bob/English.lx1"));
    EXPECT_EQ(FileLXU_LX1Path("/data/my.unit/name"), "/data/my.unit/name.lx1");
    EXPECT_FALSE(FileLXU_CheckIfLX1Available(unit));
    writeBytes(dir.filePath("bob/English.lx1"), kCurrentUnit);
    EXPECT_TRUE(FileLXU_CheckIfLX1Available(unit));
    QDir().mkpath(dir.filePath("bob/Other.lx1"));
    EXPECT_FALSE(FileLXU_CheckIfLX1Available(dir.filePath("bob/Other.lxu"))) << "a folder is no file";
}
