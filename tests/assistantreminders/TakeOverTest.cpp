#include "assistant/reminders/ReminderTakeOver.h"

#include <gtest/gtest.h>

namespace {

const WallClock kNow{QDate(2026, 5, 6), QTime(10, 14, 59)};

ReminderEditorInput onceInput(const char *date, const char *time, const char *description = "Verbs") {
    ReminderEditorInput input;
    input.Kind = ReminderOnce;
    input.PickedDate = date;
    input.OnceTimeText = time;
    input.Description = description;
    return input;
}

ReminderEditorInput regularInput(int dayCode, const char *time) {
    ReminderEditorInput input;
    input.Kind = ReminderRegular;
    input.DayCode = dayCode;
    input.RegularTimeText = time;
    input.Description = "Weekly";
    return input;
}

struct RuleCase {
    const char *name;
    ReminderEditorInput input;
    int format;
    int textNo;
};

TEST(TakeOver, RulesInTheirOrder) {
    const QList<RuleCase> cases{
        {"empty description", onceInput("06.05.2026", "25:00", ""), 0, 859},
        {"blank description", onceInput("06.05.2026", "12:00", "   "), 0, 859},
        {"time not 24-hour", onceInput("06.05.2026", "9:30"), 1, 860},
        {"time not 12-hour", onceInput("06.05.2026", "12:30 am"), 2, 875},
        {"the present minute", onceInput("06.05.2026", "10:14"), 0, 861},
        {"the past", onceInput("05.05.2026", "23:00"), 0, 861},
        {"no such day", onceInput("31.02.2026", "10:00"), 0, 861},
        {"the next minute at :59 seconds", onceInput("06.05.2026", "10:15"), 0, 0},
        {"12-hour next minute", onceInput("06.05.2026", "10:15 am"), 2, 0},
        {"twin one-time", onceInput("07.05.2026", "08:00"), 0, 862},
        {"twin regular", regularInput(2, "18:30"), 0, 862},
        {"other day, same time", regularInput(3, "18:30"), 0, 0},
        {"regular in the past minute", regularInput(2, "10:14"), 0, 0},
    };
    for (const RuleCase &c : cases) {
        QList<Reminder> list(2);
        list[0].Kind = ReminderOnce;
        list[0].OnceDate = "07.05.2026";
        list[0].OnceTime = "08:00";
        list[1].Kind = ReminderRegular;
        list[1].DayCode = 2;
        list[1].RegularTime = "18:30";
        const QList<Reminder> before = list;
        const int textNo = Appoint_RefreshOK(list, Reminder_New("06.05.2026"), c.input, 0, kNow, c.format);
        EXPECT_EQ(textNo, c.textNo) << c.name;
        EXPECT_EQ(list.size(), textNo == 0 ? 3 : 2) << c.name;
        if (textNo != 0) {
            EXPECT_EQ(list, before) << c.name;
        }
    }
}

TEST(TakeOver, NewReminderIsAppendedAsTheEditorHoldsIt) {
    QList<Reminder> list;
    Reminder buffer = Reminder_New("06.05.2026");
    buffer.Tasks = {{"/d/bob/a.lxu", "S", "1"}};
    ASSERT_EQ(Appoint_RefreshOK(list, buffer, onceInput("06.05.2026", "1:15 pm", "  two\r\nlines "), 0, kNow, 2), 0);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Active, 1);
    EXPECT_EQ(list[0].Kind, ReminderOnce);
    EXPECT_EQ(list[0].OnceDate, "06.05.2026");
    EXPECT_EQ(list[0].OnceTime, "13:15");
    EXPECT_EQ(list[0].Description, "two  lines");
    EXPECT_EQ(list[0].Tasks, buffer.Tasks);

    ASSERT_EQ(Appoint_RefreshOK(list, Reminder_New("06.05.2026"),
                                onceInput("06.05.2026", "13:00", QString(250, u'x').toUtf8().constData()), 0, kNow, 0),
              0);
    EXPECT_EQ(list[1].Description.size(), Reminder_MaxDescription);
}

TEST(TakeOver, EditedReminderKeepsItsNumberAndItsActive) {
    QList<Reminder> list(3);
    for (Reminder &r : list) {
        r.Kind = ReminderRegular;
        r.DayCode = 2;
        r.RegularTime = "18:30";
        r.Active = 1;
    }
    list[1].Active = 0;
    const Reminder buffer = list[1]; // the editor starts from the reminder itself
    ASSERT_EQ(Appoint_RefreshOK(list, buffer, regularInput(2, "18:30"), 2, kNow, 0), 0)
        << "its own point in time is no twin";
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].Active, 0);
    EXPECT_EQ(list[1].Description, "Weekly");
    EXPECT_EQ(list[0].Description, "");
}

} // namespace
