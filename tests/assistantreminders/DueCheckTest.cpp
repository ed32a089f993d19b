#include "assistant/reminders/DueCheck.h"
#include "assistant/reminders/ReminderFile.h"
#include "ReminderSamples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDate kWednesday(2026, 5, 6);

WallClock at(const QDate &date, int h, int m, int s = 0) { return WallClock{date, QTime(h, m, s)}; }

struct DueCase {
    const char *name;
    Reminder reminder;
    WallClock now;
    DueState state;
};

TEST(DueCheck, FallsDueInItsMinuteOrAfterItWhenOneTime) {
    const QDate april30(2026, 4, 30);
    const QDate may31(2026, 5, 31);
    const QDate june1(2026, 6, 1);
    Reminder badKind = sampleOnce("06.05.2026", "10:15");
    badKind.Kind = 7;
    const QList<DueCase> cases{
        {"one-time a second early", sampleOnce("06.05.2026", "10:15"), at(kWednesday, 10, 14, 59), DueState::NotDue},
        {"one-time at its minute", sampleOnce("06.05.2026", "10:15"), at(kWednesday, 10, 15, 0), DueState::DueNow},
        {"one-time late in its minute", sampleOnce("06.05.2026", "10:15"), at(kWednesday, 10, 15, 59), DueState::DueNow},
        {"one-time started later", sampleOnce("06.05.2026", "10:15"), at(kWednesday, 10, 20), DueState::Overdue},
        {"one-time days later", sampleOnce("06.05.2026", "10:15"), at(kWednesday.addDays(3), 8, 0), DueState::Overdue},
        {"one-time inactive", sampleOnce("06.05.2026", "10:15", "", 0), at(kWednesday, 10, 15), DueState::NotDue},
        {"Wednesday 18:30:00", sampleRegular(2, "18:30"), at(kWednesday, 18, 30, 0), DueState::DueNow},
        {"Wednesday 18:30:59", sampleRegular(2, "18:30"), at(kWednesday, 18, 30, 59), DueState::DueNow},
        {"Wednesday 18:31", sampleRegular(2, "18:30"), at(kWednesday, 18, 31), DueState::NotDue},
        {"Wednesday 18:29:59", sampleRegular(2, "18:30"), at(kWednesday, 18, 29, 59), DueState::NotDue},
        {"Thursday 18:30", sampleRegular(2, "18:30"), at(kWednesday.addDays(1), 18, 30), DueState::NotDue},
        {"Sunday code 6", sampleRegular(6, "07:00"), at(QDate(2026, 5, 10), 7, 0), DueState::DueNow},
        {"day 1 on the 1st", sampleRegular(7, "07:00"), at(june1, 7, 0), DueState::DueNow},
        {"day 31 on 30 April", sampleRegular(37, "07:00"), at(april30, 7, 0), DueState::NotDue},
        {"day 31 on 31 May", sampleRegular(37, "07:00"), at(may31, 7, 0), DueState::DueNow},
        {"31 February", sampleOnce("31.02.2026", "10:00"), at(QDate(2026, 3, 5), 10, 0), DueState::NotDue},
        {"time 9:5", sampleOnce("06.05.2026", "9:5"), at(kWednesday, 12, 0), DueState::NotDue},
        {"time 25:70", sampleRegular(2, "25:70"), at(kWednesday, 12, 0), DueState::NotDue},
        {"day code 38", sampleRegular(38, "10:00"), at(kWednesday, 10, 0), DueState::NotDue},
        {"kind 7", badKind, at(kWednesday, 10, 15), DueState::NotDue},
    };
    for (const DueCase &c : cases)
        EXPECT_EQ(Reminder_DueState(c.reminder, c.now), c.state) << c.name;
}

TEST(DueCheck, AllDueAtOneTickAreAnnouncedInListOrderOnce) {
    QList<Reminder> list{sampleRegular(2, "18:30"), sampleOnce("06.05.2026", "18:30"), sampleOnce("06.05.2026", "19:00"),
                         sampleOnce("06.05.2026", "18:30"), sampleRegular(2, "18:30"), sampleOnce("31.02.2026", "18:30")};
    list[3].OnceTime = "18:29";
    FixedClock clock(at(kWednesday, 18, 30, 5));
    const QList<Announcement> due = Appointments_Check(list, clock);
    ASSERT_EQ(due.size(), 4);
    EXPECT_EQ(due[0].Number, 1);
    EXPECT_EQ(due[1].Number, 2);
    EXPECT_EQ(due[2].Number, 4);
    EXPECT_EQ(due[3].Number, 5);
    EXPECT_EQ(due[0].State, DueState::DueNow);
    EXPECT_EQ(due[2].State, DueState::Overdue);
    EXPECT_EQ(due[0].ShownDate, kWednesday);
    for (int n : {0, 1, 3, 4})
        EXPECT_EQ(list[n].Active, 0) << n;
    EXPECT_EQ(list[2].Active, 1);

    // The learner keeps the first notice open for two minutes: the others were found anyway.
    clock.At = at(kWednesday, 18, 30, 15);
    EXPECT_TRUE(Appointments_Check(list, clock).isEmpty());
    list[0].Active = 1; // ticked again within the minute
    EXPECT_TRUE(Appointments_Check(list, clock).isEmpty()) << "no second announcement in the same minute";
    clock.At = at(kWednesday.addDays(7), 18, 30);
    const QList<Announcement> nextWeek = Appointments_Check(list, clock);
    ASSERT_EQ(nextWeek.size(), 2);
    EXPECT_EQ(nextWeek[0].Number, 1) << "ticked again, the regular reminder comes the next week";
    EXPECT_EQ(nextWeek[1].Number, 3) << "the one-time reminder at 19:00 is past by now";
}

TEST(DueCheck, SavedAnnouncementIsNotRepeatedAfterARestart) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bob.lxp");
    QList<Reminder> list{sampleOnce("06.05.2026", "10:15")};
    FixedClock clock(at(kWednesday, 10, 15, 30));
    ASSERT_EQ(Appointments_Check(list, clock).size(), 1);
    ASSERT_TRUE(AppointmentsFile_Save(path, list, "1.00"));

    QList<Reminder> reloaded = AppointmentsFile_Load(path).Reminders;
    clock.At = at(kWednesday, 10, 16);
    EXPECT_TRUE(Appointments_Check(reloaded, clock).isEmpty());
}

// Ticks fed as the wall clock shows them around the changes of summer time.
TEST(DueCheck, SummerTimeChangesGoByTheWallClock) {
    const QDate spring(2026, 3, 29); // 02:00 becomes 03:00
    const QDate autumn(2026, 10, 25); // 03:00 becomes 02:00
    {
        QList<Reminder> list{sampleRegular(6, "02:30"), sampleOnce("29.03.2026", "02:30")};
        FixedClock clock(at(spring, 1, 59, 50));
        EXPECT_TRUE(Appointments_Check(list, clock).isEmpty());
        clock.At = at(spring, 3, 0, 0);
        const QList<Announcement> due = Appointments_Check(list, clock);
        ASSERT_EQ(due.size(), 1) << "the skipped regular time is not made up";
        EXPECT_EQ(due[0].Number, 2);
        EXPECT_EQ(due[0].State, DueState::Overdue);
    }
    {
        QList<Reminder> list{sampleRegular(6, "02:30"), sampleOnce("25.10.2026", "02:30")};
        FixedClock clock(at(autumn, 2, 30, 10));
        EXPECT_EQ(Appointments_Check(list, clock).size(), 2);
        clock.At = at(autumn, 2, 59, 50);
        EXPECT_TRUE(Appointments_Check(list, clock).isEmpty());
        clock.At = at(autumn, 2, 0, 0);
        EXPECT_TRUE(Appointments_Check(list, clock).isEmpty());
        clock.At = at(autumn, 2, 30, 10);
        EXPECT_TRUE(Appointments_Check(list, clock).isEmpty()) << "the second 02:30 announces nothing again";
    }
}

// While a modal window is open the check does not run; a regular reminder of that minute
// is then gone, a one-time one comes at the next tick after the window closed.
TEST(DueCheck, ModalWindowDuringTheMinute) {
    QList<Reminder> list{sampleRegular(2, "18:30"), sampleOnce("06.05.2026", "18:30")};
    FixedClock clock(at(kWednesday, 18, 30, 20));
    EXPECT_FALSE(Appointments_CheckRuns(true, true));
    EXPECT_FALSE(Appointments_CheckRuns(false, false));
    ASSERT_TRUE(Appointments_CheckRuns(true, false));
    clock.At = at(kWednesday, 18, 31, 0);
    const QList<Announcement> due = Appointments_Check(list, clock);
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due[0].Number, 2);
    EXPECT_EQ(due[0].State, DueState::Overdue);
}

TEST(DueCheck, MinutesCountMinuteBoundaries) {
    const Reminder r = sampleOnce("06.05.2026", "10:15");
    EXPECT_EQ(Reminder_MinutesUntil(r, at(kWednesday, 10, 14, 1)), 1);
    EXPECT_EQ(Reminder_MinutesUntil(r, at(kWednesday, 10, 15, 59)), 0);
    EXPECT_EQ(Reminder_MinutesUntil(r, at(kWednesday.addDays(-1), 10, 16)), 1439);
    EXPECT_EQ(Reminder_MinutesUntil(r, at(kWednesday, 23, 59, 59)), -824);
    EXPECT_FALSE(Reminder_MinutesUntil(sampleRegular(3, "10:15"), at(kWednesday, 10, 15)));
}

} // namespace
