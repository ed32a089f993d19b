#include "assistant/shell/Autostart.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
    QTemporaryDir config;
};

TEST_F(AutostartTest, TheSettingIsWhetherTheEntryExists) {
    const QString entry = config.path() + QStringLiteral("/autostart/lexitor-assistant.desktop");
    EXPECT_EQ(Autostart_EntryPath(), entry);
    EXPECT_FALSE(Autostart_IsEnabled());
    ASSERT_TRUE(Autostart_SetEnabled(true, QStringLiteral("/opt/lexitor/lexitor-assistant")));
    EXPECT_TRUE(Autostart_IsEnabled());
    const QByteArray text = readBytes(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/lexitor/lexitor-assistant\"\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    ASSERT_TRUE(Autostart_SetEnabled(false, QString()));
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_TRUE(Autostart_SetEnabled(false, QString()));
}

TEST_F(AutostartTest, AFolderThatCannotBeMadeIsReported) {
    writeBytes(config.path() + QStringLiteral("/autostart"), "a file in the folder's place");
    EXPECT_FALSE(Autostart_SetEnabled(true, QStringLiteral("/usr/bin/lexitor-assistant")));
    EXPECT_FALSE(Autostart_IsEnabled());
}

TEST(DesktopEntry, TheProgramPathIsQuoted) {
    EXPECT_EQ(DesktopEntry_QuoteExec(QStringLiteral("/home/a b/run")), QStringLiteral("\"/home/a b/run\""));
    EXPECT_EQ(DesktopEntry_QuoteExec(QStringLiteral("/x/$y\"`z")), QStringLiteral("\"/x/\\\\$y\\\\\"\\\\`z\""));
    EXPECT_EQ(DesktopEntry_QuoteExec(QStringLiteral("/x/100%")), QStringLiteral("\"/x/100%%\""));
    EXPECT_EQ(DesktopEntry_QuoteExec(QStringLiteral("/x\\y")), QStringLiteral("\"/x\\\\\\\\y\""));
}

} // namespace
