#include "assistant/reminders/ReminderEditorLists.h"
#include "shared/lang/LangTexts.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EditorListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LangTexts texts;
        for (int i = 0; i <= 1024; ++i)
            texts.Texts.append(QStringLiteral("T%1").arg(i));
        LangTexts_Set(texts);
    }
    void TearDown() override { LangTexts_Set(LangTexts()); }
};

TEST_F(EditorListsTest, TimeBoxesOfferTheFullHours) {
    const QStringList day = Appoint_TimeListItems(1);
    ASSERT_EQ(day.size(), 24);
    EXPECT_EQ(day.first(), "00:00");
    EXPECT_EQ(day[12], "12:00");
    EXPECT_EQ(day.last(), "23:00");
    const QStringList american = Appoint_TimeListItems(2);
    ASSERT_EQ(american.size(), 24);
    EXPECT_EQ(american.first(), "0:00 AM");
    EXPECT_EQ(american[11], "11:00 AM");
    EXPECT_EQ(american[12], "12:00 PM");
    EXPECT_EQ(american[13], "1:00 PM");
    EXPECT_EQ(american.last(), "11:00 PM");
}

TEST_F(EditorListsTest, DayListPositionIsTheDayCode) {
    const QStringList days = Appoint_DayListItems();
    ASSERT_EQ(days.size(), 38);
    EXPECT_EQ(days[0], "T849");
    EXPECT_EQ(days[6], "T855");
    EXPECT_EQ(days[7], "T856 1T857");
    EXPECT_EQ(days[37], "T856 31T857");
}

TEST(EditorLists, MonthLayout) {
    EXPECT_EQ(Plan_MonthLayout(2028, 2), (MonthLayout{1, 29}));
    EXPECT_EQ(Plan_MonthLayout(2100, 2), (MonthLayout{0, 28}));
    EXPECT_EQ(Plan_MonthLayout(2000, 2), (MonthLayout{1, 29}));
    EXPECT_EQ(Plan_MonthLayout(2026, 3), (MonthLayout{6, 31})) << "begins on a Sunday";
    EXPECT_EQ(Plan_MonthLayout(2026, 4), (MonthLayout{2, 30}));
    EXPECT_EQ(Plan_MonthLayout(2026, 13), (MonthLayout{}));
}

TEST_F(EditorListsTest, TasksAsTheEditorListsThem) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/Lexitor";
    ASSERT_TRUE(QDir().mkpath(root + "/bob/options"));
    const QString userDir = root + "/bob/";
    EXPECT_EQ(Appoint_TaskUnitText(root + "/bob/Verbs.lxu*", root, userDir), "bob/Verbs.lxu*");
    EXPECT_EQ(Appoint_TaskUnitText(root + "/alice/Verbs.lxu", root, userDir).right(16), "/alice/Verbs.lxu");
    const QString deep = root + "/bob/" + QString(60, u'a') + ".lxu";
    EXPECT_EQ(Appoint_TaskUnitText(deep, root, userDir), "..." + deep.right(42));
    EXPECT_EQ(Appoint_TaskKindText("0"), "T1023");
    EXPECT_EQ(Appoint_TaskKindText("1"), "T1024");

    writeBytes(root + "/bob/options/Quick.lxo1", "x\r\n");
    writeBytes(root + "/bob/options/Slow.lxo2", "x\r\n");
    writeBytes(root + "/bob/options/another.lxo1", "x\r\n");
    EXPECT_EQ(OptionSheets_Load(root + "/bob/options", true), (QStringList{"T140", "another", "Quick"}));
    EXPECT_EQ(OptionSheets_Load(root + "/bob/options", false), (QStringList{"T140", "Slow"}));

    Reminder buffer;
    EXPECT_FALSE(AppointFiles_Add(buffer, "  ", "T140", true));
    EXPECT_TRUE(AppointFiles_Add(buffer, root + "/bob/Verbs.lxu", "Quick", true));
    EXPECT_TRUE(AppointFiles_Add(buffer, root + "/bob/Verbs.lxu*", "Slow", false));
    EXPECT_EQ(buffer.Tasks, (QList<ReminderTask>{{root + "/bob/Verbs.lxu", "Quick", "1"},
                                                 {root + "/bob/Verbs.lxu*", "Slow", "0"}}));
}

} // namespace
