#include "shared/settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(AppSettings, ProgramVersionAppendsTheRevisionWithoutPadding) {
    struct Case {
        int major, minor, revision;
        const char *text;
    };
    const Case cases[] = {{2, 0, 5, "2.05"}, {2, 0, 12, "2.012"}, {2, 1, 0, "2.10"}, {3, 10, 1, "3.101"}};
    for (const Case &c : cases)
        EXPECT_EQ(ProgramVersion_Build(c.major, c.minor, c.revision), QString::fromLatin1(c.text));
}

TEST(AppSettings, DefaultsOfTheProgramRecord) {
    const AppSettings app;
    EXPECT_EQ(app.UnitFileVersion, QStringLiteral("1.00"));
    EXPECT_EQ(app.TendFileVersion, QStringLiteral("1.00"));
    EXPECT_EQ(app.LangPack, QStringLiteral("none.lng"));
    EXPECT_EQ(app.TimeFormatID, -1);
    EXPECT_EQ(app.DefaultFont.Name, QStringLiteral("Arial"));
    EXPECT_EQ(app.DefaultFont.Size, 10);
    EXPECT_FALSE(app.DefaultFont.Bold);
    EXPECT_FALSE(app.DefaultFont.Italic);
}

TEST(AppSettings, FoldersDerivedFromTheBaseFolder) {
    for (const QString &base : {QStringLiteral("/home/bob/Documents"), QStringLiteral("/home/bob/Documents/")}) {
        AppSettings app;
        AppSettings_SetUserBaseDir(app, base);
        EXPECT_EQ(app.UserBaseDir, QStringLiteral("/home/bob/Documents/"));
        EXPECT_EQ(app.DataRoot, QStringLiteral("/home/bob/Documents/Lexitor"));
        EXPECT_EQ(app.ErrorDir, QStringLiteral("/home/bob/Documents/Lexitor/error-files"));
        EXPECT_EQ(app.ParamsFile, QStringLiteral("/home/bob/Documents/Lexitor/params.txt"));
    }
}

TEST(AppSettings, ProgramDirIsTheBuildTreeWithPacksElseTheInstalledDataFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(ProgramDir_Locate(bin), dir.path() + QStringLiteral("/share/lexitor/"));

    QFile pack(bin + QStringLiteral("/English.lng"));
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
    pack.close();
    EXPECT_EQ(ProgramDir_Locate(bin), bin + u'/');

    // Both programs together in <prefix>/lib/lexitor.
    const QString programs = dir.path() + QStringLiteral("/lib/lexitor");
    ASSERT_TRUE(QDir().mkpath(programs));
    EXPECT_EQ(ProgramDir_Locate(programs), dir.path() + QStringLiteral("/share/lexitor/"));
    EXPECT_EQ(ProgramDir_Locate(programs + u'/'), dir.path() + QStringLiteral("/share/lexitor/"));
}

TEST(AppSettings, FontIsInstalledOnlyByItsExactName) {
    const QSet<QString> installed{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    EXPECT_TRUE(Font_IsInstalled(QStringLiteral("Liberation Sans"), installed));
    for (const QString &name : {QStringLiteral("liberation sans"), QStringLiteral("Liberation"),
                                QStringLiteral("[Liberation Sans]"), QStringLiteral("Liberation Sans "),
                                QStringLiteral("Arial"), QString()})
        EXPECT_FALSE(Font_IsInstalled(name, installed)) << qPrintable(name);
}

} // namespace
