#include "assistant/reminders/ReminderTime.h"

#include <gtest/gtest.h>

namespace {

struct CheckCase {
    const char *text;
    int format;
    const char *time; // "" when refused
    int textNo;
};

TEST(TimeCheck, AcceptsTheFormsOfEachTimeFormat) {
    const QList<CheckCase> cases{
        {"18:30", 0, "18:30", 0},   {" 07:05 ", 1, "07:05", 0}, {"9:30", 0, "", 860},
        {"24:00", 1, "", 860},      {"12:60", 0, "", 860},      {"ab:cd", 1, "", 860},
        {"9:30 am", 2, "09:30", 0}, {"9:30 am ", 2, "09:30", 0}, {"12:30 am", 2, "", 875},
        {"00:30 am", 2, "00:30", 0}, {"1:15 pm", 2, "13:15", 0}, {"01:15 pm", 2, "", 875},
        {"12:00 pm", 2, "12:00", 0}, {"11:00 PM", 2, "23:00", 0}, {"10:05 Pm", 2, "22:05", 0},
        {"0:30 pm", 2, "", 875},    {"9:60 am", 2, "", 875},    {"18:30", 2, "", 875},
        {"9:30am", 2, "", 875},
    };
    for (const CheckCase &c : cases) {
        const TimeCheck check = Time_Check(c.text, c.format);
        EXPECT_EQ(check.Time, c.time) << c.text << " format " << c.format;
        EXPECT_EQ(check.TextNo, c.textNo) << c.text << " format " << c.format;
    }
}

// Every stored time survives being shown and taken back, in each format.
TEST(TimeCheck, TakesEveryShownTimeBackToTheStoredOne) {
    for (int format = 0; format <= 2; ++format)
        for (int h = 0; h < 24; ++h)
            for (int m : {0, 5, 59}) {
                const QString stored = ReminderTime_Text(QTime(h, m));
                const QString shown = DateTime_Format(stored, DateTimePart::Time, format);
                EXPECT_EQ(Time_Check(shown, format).Time, stored) << shown.toStdString();
            }
}

TEST(DateTimeFormat, ShowsDatesAndTimesByFormat) {
    struct Case {
        const char *stored;
        DateTimePart part;
        int format;
        const char *shown;
    };
    const QList<Case> cases{
        {"06.05.2026", DateTimePart::Date, 0, "06.05.2026"}, {"06.05.2026", DateTimePart::Date, 1, "06/05/2026"},
        {"06.05.2026", DateTimePart::Date, 2, "5/6/2026"},   {"25.12.2026", DateTimePart::Date, 2, "12/25/2026"},
        {"6.5.2026", DateTimePart::Date, 1, "6.5.2026"},     {"", DateTimePart::Date, 2, ""},
        {"00:05", DateTimePart::Time, 2, "0:05 AM"},         {"12:00", DateTimePart::Time, 2, "12:00 PM"},
        {"13:15", DateTimePart::Time, 2, "1:15 PM"},         {"23:59", DateTimePart::Time, 2, "11:59 PM"},
        {"13:15", DateTimePart::Time, 1, "13:15"},           {"9:5", DateTimePart::Time, 2, "9:5"},
        {"25:00", DateTimePart::Time, 2, "25:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DateTime_Format(c.stored, c.part, c.format), c.shown) << c.stored << " format " << c.format;
}

TEST(ReminderTime, StoredFormsAreReadStrictly) {
    EXPECT_EQ(ReminderDate_Parse("29.02.2028"), QDate(2028, 2, 29));
    EXPECT_FALSE(ReminderDate_Parse("29.02.2100"));
    EXPECT_FALSE(ReminderDate_Parse("31.02.2025"));
    EXPECT_FALSE(ReminderDate_Parse("1.02.2025"));
    EXPECT_EQ(ReminderDate_Text(QDate(2026, 5, 6)), "06.05.2026");
    EXPECT_EQ(ReminderTime_Parse("00:00"), QTime(0, 0));
    EXPECT_FALSE(ReminderTime_Parse("24:00"));
    EXPECT_FALSE(ReminderTime_Parse("9:05"));
    EXPECT_FALSE(ReminderTime_Parse("09:5"));
}

} // namespace
