#include "assistant/reminders/ModalWindows.h"
#include "assistant/reminders/ReminderDisplay.h"
#include "assistant/reminders/ReminderHandOver.h"
#include "ReminderSamples.h"
#include "shared/handover/HandOverToken.h"
#include "shared/handover/TaskLine.h"
#include "shared/settings/MemorySettingsStore.h"
#include "shared/lang/LangTexts.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const WallClock kNow{QDate(2026, 5, 6), QTime(10, 15, 30)};

class ReminderDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        LangTexts texts;
        for (int i = 0; i <= 962; ++i)
            texts.Texts.append(QStringLiteral("T%1").arg(i));
        LangTexts_Set(texts);
    }
    void TearDown() override { LangTexts_Set(LangTexts()); }
};

// Sorted by the hidden column, the list runs in time order: due and past one-time
// reminders (oldest first), those ahead, the regular ones, those without a time.
TEST_F(ReminderDisplayTest, SortKeysOrderTheListChronologically) {
    const QList<Reminder> list{
        sampleRegular(9, "07:00", "day 3", 0),          sampleOnce("07.05.2026", "08:00", "tomorrow"),
        sampleOnce("06.05.2026", "10:15", "now"),    sampleOnce("01.05.2026", "09:00", "long ago"),
        sampleRegular(2, "18:30", "Wednesday", 0),      sampleOnce("31.02.2026", "10:00", "broken"),
        sampleOnce("06.05.2026", "10:16", "next"),   sampleOnce("06.05.2026", "09:59", "an hour ago"),
    };
    const QList<ReminderListLine> lines = Appointments_ListLines(list, kNow, 0);
    ASSERT_EQ(lines.size(), list.size());
    QList<ReminderListLine> sorted = lines;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ReminderListLine &a, const ReminderListLine &b) { return a.SortKey < b.SortKey; });
    QStringList order;
    for (const ReminderListLine &line : sorted)
        order.append(line.Description);
    EXPECT_EQ(order, (QStringList{"long ago", "an hour ago", "now", "next", "tomorrow", "Wednesday", "day 3", "broken"}));

    EXPECT_EQ(lines[0].Icon, ReminderIcon::Regular);
    EXPECT_EQ(lines[1].Icon, ReminderIcon::OnceFuture);
    EXPECT_EQ(lines[2].Icon, ReminderIcon::OnceDue);
    EXPECT_EQ(lines[3].Icon, ReminderIcon::OnceDue);
    EXPECT_EQ(lines[5].Icon, ReminderIcon::Invalid);
    EXPECT_EQ(lines[2].Key, "item #3");
    EXPECT_TRUE(lines[2].Checked);
    EXPECT_FALSE(lines[0].Checked);
    EXPECT_EQ(lines[1].DateTime, "07.05.2026 08:00");
}

TEST_F(ReminderDisplayTest, DatesAndTimesShowByFormat) {
    EXPECT_EQ(Appointments_ListLines({sampleOnce("07.05.2026", "18:00", "x")}, kNow, 2)[0].DateTime, "5/7/2026 6:00 PM");
    EXPECT_EQ(Appoint_GetDateAndTime(2, "18:30", 2), "T958 6:30 PM");
    EXPECT_EQ(Appoint_GetDateAndTime(6, "07:00", 0), "T962 07:00");
    EXPECT_EQ(Appoint_GetDateAndTime(21, "07:00", 1), "15. 07:00");

    const Reminder weekly = sampleRegular(2, "18:30", "w");
    const Announcement due{1, DueState::DueNow, QDate(2026, 5, 6)};
    EXPECT_EQ(Notification_DateTimeLine(weekly, due, 1), "06/05/2026 - 18:30");
    EXPECT_EQ(Notification_HeadingText(DueState::DueNow), 948);
    EXPECT_EQ(Notification_HeadingText(DueState::Overdue), 949);
    EXPECT_TRUE(Notification_OffersRemoval(sampleOnce("07.05.2026", "08:00", "x")));
    EXPECT_FALSE(Notification_OffersRemoval(weekly));
}

TEST_F(ReminderDisplayTest, LongUnitPathsKeepTheirEnd) {
    const QString fifty(50, u'a');
    EXPECT_EQ(Notification_UnitText(fifty), fifty);
    const QString longer = QStringLiteral("/") + fifty;
    EXPECT_EQ(Notification_UnitText(longer), "..." + longer.right(47));
    EXPECT_EQ(Notification_UnitText(longer).size(), 50);
}

TEST(ReminderHandOver, TaskLineHoldsLearningAndTestTasksOnly) {
    Reminder r;
    r.Tasks = {{"/d/bob/a?b.lxu*", "Set|1", "0"}, {"/d/bob/c.lxu", "T", "1"}, {"/d/bob/x.lxu", "X", "2"}};
    const TaskLine read = TaskLine_Parse(Reminder_TaskLine(r, "bob", "0011"));
    EXPECT_EQ(read.User, "bob");
    EXPECT_EQ(read.Token, "0011");
    EXPECT_EQ(read.LearningTasks, (QList<HandOverTask>{{"/d/bob/a?b.lxu*", "Set|1"}}));
    EXPECT_EQ(read.TestTasks, (QList<HandOverTask>{{"/d/bob/c.lxu", "T"}}));

    MemorySettingsStore store;
    const QDateTime now(QDate(2026, 5, 6), QTime(18, 30), Qt::UTC);
    const TaskLine handed = TaskLine_Parse(Reminder_HandOverLine(r, store, 1, "bob", now));
    EXPECT_EQ(handed.TestTasks, read.TestTasks);
    EXPECT_TRUE(HandOverToken_Accept(store, 1, handed.Token, now.addSecs(10)));
}

TEST(ModalWindows, CountsNestedWindowsAndTellsWhenTheLastCloses) {
    ModalWindows windows;
    int opened = 0;
    int closed = 0;
    QObject::connect(&windows, &ModalWindows::opened, [&] { ++opened; });
    QObject::connect(&windows, &ModalWindows::closed, [&] { ++closed; });
    {
        ModalScope settings(windows);
        EXPECT_TRUE(windows.anyOpen());
        {
            ModalScope fileDialog(windows);
            EXPECT_EQ(windows.openCount(), 2);
        }
        EXPECT_TRUE(windows.anyOpen());
        EXPECT_EQ(closed, 0);
    }
    EXPECT_FALSE(windows.anyOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    windows.leave();
    EXPECT_EQ(windows.openCount(), 0);
}

} // namespace
