// The build's conversion of the language pack sources into the packs the programs read.

#include "shared/lang/PackSource.h"

#include "support/TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct GoodCase {
    const char *name;
    QByteArray source;
    QByteArray pack;
};

TEST(PackSource, GoodSourceGivesWindows1252WithCrLf) {
    const GoodCase cases[] = {
        {"umlauts and euro", "ID=Deutsch\n0001 Schl\xc3\xbc\x73sel \xe2\x82\xac\n",
         "ID=Deutsch\r\n0001 Schl\xfcssel \x80\r\n"},
        {"empty lines kept", "a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"CR LF source", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"last line without LF", "a\nb", "a\r\nb\r\n"},
        {"empty source", "", ""},
    };
    for (const GoodCase &c : cases) {
        const PackSourceResult result = PackSource_Convert(c.source);
        EXPECT_TRUE(result.ok) << c.name << ": " << qPrintable(result.message);
        EXPECT_EQ(result.bytes, c.pack) << c.name;
    }
}

struct BadCase {
    const char *name;
    QByteArray source;
    qint64 line;
};

TEST(PackSource, BadLineFailsNamingIt) {
    const BadCase cases[] = {
        {"character outside Windows-1252", "0001 ok\n0002 \xe2\x86\x92 arrow\n0003 ok\n", 2},
        {"not UTF-8", "0001 ok\n0002 ok\n0003 \xfc\n", 3},
        {"a character cut off at the line's end", "0001 ok\n0002 \xc3\n0003 ok\n", 2},
        {"a character cut off at the source's end", "0001 ok\n0002 \xe2\x82", 2},
    };
    for (const BadCase &c : cases) {
        const PackSourceResult result = PackSource_Convert(c.source);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.failedLine, c.line) << c.name;
        EXPECT_TRUE(result.message.startsWith(QStringLiteral("line %1:").arg(c.line))) << qPrintable(result.message);
    }
}

// The converter as the build runs it: a bad source fails the build step, names the line
// and leaves no pack behind; a good one writes exactly the converted bytes.
TEST(PackSource, BuildStepFailsOnBadSourceAndWritesGoodOne) {
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.lng.txt"));
    const QString good = dir.filePath(QStringLiteral("good.lng.txt"));
    const QString out = dir.filePath(QStringLiteral("out.lng"));
    writeBytes(bad, "0001 ok\n0002 \xe2\x86\x92\n");
    writeBytes(good, "0001 Gr\xc3\xbc\xc3\x9f\x65\n");

    QProcess step;
    step.start(QStringLiteral(LEXITOR_LANG_PACK_TOOL), {bad, out});
    ASSERT_TRUE(step.waitForFinished(30000));
    EXPECT_EQ(step.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(step.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(step.readAllStandardError()).contains(QStringLiteral("line 2:")));
    EXPECT_FALSE(QFile::exists(out));

    step.start(QStringLiteral(LEXITOR_LANG_PACK_TOOL), {good, out});
    ASSERT_TRUE(step.waitForFinished(30000));
    EXPECT_EQ(step.exitCode(), 0) << step.readAllStandardError().constData();
    EXPECT_EQ(readBytes(out), QByteArray("0001 Gr\xfc\xdf\x65\r\n"));
}

} // namespace
