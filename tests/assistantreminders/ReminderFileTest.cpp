#include "assistant/reminders/ReminderFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QStringList lines(const char *text) { return QString::fromUtf8(text).split(u'\n'); }

Reminder regularOnWednesday() {
    Reminder r;
    r.Active = 1;
    r.Description = "Irregular verbs";
    r.Kind = ReminderRegular;
    r.DayCode = 2;
    r.RegularTime = "18:30";
    r.Tasks = {{"/d/Lexitor/bob/verbs.lxu", "Fast", "0"}, {"/d/Lexitor/bob/verbs.lxu*", "<none>", "1"}};
    return r;
}

Reminder onceInMay() {
    Reminder r;
    r.Active = 0;
    r.Description = "Müller's Übung";
    r.Kind = ReminderOnce;
    r.OnceDate = "06.05.2026";
    r.OnceTime = "07:05";
    return r;
}

struct ParseCase {
    const char *name;
    const char *file;
    QList<Reminder> expected;
};

// The older files' quirks, each in a small file of its own.
TEST(ReminderFile, ReadsTheLinesAsOlderFilesNeedIt) {
    Reminder dayCodeFromText;
    dayCodeFromText.Kind = ReminderRegular;
    dayCodeFromText.DayCode = 12;
    dayCodeFromText.RegularTime = "08:00";
    Reminder regularByLastChar;
    regularByLastChar.Kind = ReminderRegular;
    Reminder onceByLastChar;
    onceByLastChar.Kind = ReminderOnce;
    Reminder timeBeforeOption;
    timeBeforeOption.Kind = ReminderRegular;
    timeBeforeOption.OnceTime = "09:15";
    Reminder optionFileFirst;
    optionFileFirst.Tasks = {{"/u.lxu", "", "1"}};
    Reminder quoted;
    quoted.Active = 1;
    quoted.Description = "a \"b\"";

    const QList<ParseCase> cases{
        {"numbers out of order", "v1.00\n[Date #5]\nDesc=a\n[Date #0]\nDesc=b\n[Date #0]\nDesc=c",
         {[] { Reminder r; r.Description = "a"; return r; }(), [] { Reminder r; r.Description = "b"; return r; }(),
          [] { Reminder r; r.Description = "c"; return r; }()}},
        {"Date= without points is a day code", "v1.00\n[Date #0]\nOption=1\nDate=12 nights\nTime=08:00",
         {dayCodeFromText}},
        {"Option=11 is regular", "v1.00\n[Date #0]\nOption=11", {regularByLastChar}},
        {"Option=10 is one-time", "v1.00\n[Date #0]\nOption=1\nOption=10", {onceByLastChar}},
        {"Time= before Option=", "v1.00\n[Date #0]\nTime=09:15\nOption=1", {timeBeforeOption}},
        {"OptionFile= before File=", "v1.00\n[Date #0]\nOptionFile=lost\nTestType=0\nFile=/u.lxu\nTestType=1",
         {optionFileFirst}},
        {"version line only", "v1.00", {}},
        {"lines before the first reminder", "v1.00\nActive=1\nFile=/x.lxu\nrubbish", {}},
        {"quotes at the ends", "\"v1.00\"\n\"[Date #0]\"\n\"Active=1\"\nDesc=a \"b\"\"", {quoted}},
        {"Time= of another kind is dropped", "[Date #0]\nOption=7\nTime=10:00\nDate=01.02.2026",
         {[] { Reminder r; r.Kind = 7; r.OnceDate = "01.02.2026"; return r; }()}},
    };
    for (const ParseCase &c : cases)
        EXPECT_EQ(ReminderFile_Parse(lines(c.file)), c.expected) << c.name;
}

class ReminderFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = ReminderFile_Path(dir.path(), "bob");
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(ReminderFileTest, SavedFileReadsBackAndIsNumberedFromZero) {
    const QList<Reminder> reminders{regularOnWednesday(), onceInMay()};
    ASSERT_TRUE(AppointmentsFile_Save(path, reminders, "1.00"));
    EXPECT_EQ(readBytes(path),
              "v1.00\r\n[Date #0]\r\nActive=1\r\nDesc=Irregular verbs\r\nOption=1\r\nDate=2\r\nTime=18:30\r\n"
              "File=/d/Lexitor/bob/verbs.lxu\r\nOptionFile=Fast\r\nTestType=0\r\n"
              "File=/d/Lexitor/bob/verbs.lxu*\r\nOptionFile=<none>\r\nTestType=1\r\n"
              "[Date #1]\r\nActive=0\r\nDesc=M\xfcller's \xdc" "bung\r\nOption=0\r\nDate=06.05.2026\r\nTime=07:05\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);

    const ReminderFileLoad load = AppointmentsFile_Load(path);
    EXPECT_EQ(load.Status, ReminderFileStatus::Ok);
    EXPECT_EQ(load.Reminders, reminders);
}

TEST_F(ReminderFileTest, LfOnlyFileReadsLikeCrLf) {
    writeBytes(path, "v1.00\n[Date #3]\nActive=1\nDesc=x\nOption=1\nDate=2\nTime=18:30\n");
    const ReminderFileLoad load = AppointmentsFile_Load(path);
    ASSERT_EQ(load.Status, ReminderFileStatus::Ok);
    ASSERT_EQ(load.Reminders.size(), 1);
    EXPECT_EQ(load.Reminders[0].RegularTime, "18:30");
}

TEST_F(ReminderFileTest, LineBreakInAValueNeverMakesALineOfItsOwn) {
    Reminder pasted = onceInMay();
    pasted.Description = "first\nFile=/etc/passwd\r\nsecond";
    pasted.Tasks = {{"/d/a\nb.lxu", "S", "1"}};
    ASSERT_TRUE(AppointmentsFile_Save(path, {pasted}, "1.00"));
    const ReminderFileLoad load = AppointmentsFile_Load(path);
    ASSERT_EQ(load.Reminders.size(), 1);
    EXPECT_EQ(load.Reminders[0].Description, "first File=/etc/passwd second");
    EXPECT_EQ(load.Reminders[0].Tasks, (QList<ReminderTask>{{"/d/a b.lxu", "S", "1"}}));
}

// The reader takes a double quote off each end of a line; a value that ends in one keeps
// it through any number of saves.
TEST_F(ReminderFileTest, ValueEndingInAQuoteKeepsItThroughSaves) {
    Reminder quoted = onceInMay();
    quoted.Description = "Read \"Faust\"";
    quoted.Tasks = {{"/d/a.lxu\"", "Set \"\"", "1"}};
    QList<Reminder> saved{quoted};
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(AppointmentsFile_Save(path, saved, "1.00"));
        const ReminderFileLoad load = AppointmentsFile_Load(path);
        ASSERT_EQ(load.Status, ReminderFileStatus::Ok);
        EXPECT_EQ(load.Reminders, QList<Reminder>{quoted}) << "save " << save;
        saved = load.Reminders;
    }
    EXPECT_TRUE(readBytes(path).contains("\r\n\"Desc=Read \"Faust\"\"\r\n"));
}

TEST_F(ReminderFileTest, DamagedLinesAreNamedAndTheRestIsKept) {
    const QByteArray damaged = "v1.00\r\n[Date #0]\r\nDesc=ok\r\n[Date #1]\r\nDesc=bad \x81 byte\r\nActive=1\r\n";
    writeBytes(path, damaged);
    const ReminderFileLoad load = AppointmentsFile_Load(path);
    EXPECT_EQ(load.Status, ReminderFileStatus::Damaged);
    EXPECT_EQ(load.BadLines, (QList<qint64>{5}));
    ASSERT_EQ(load.Reminders.size(), 2);
    EXPECT_EQ(load.Reminders[0].Description, "ok");
    EXPECT_EQ(load.Reminders[1].Active, 1);

    const QString copy = AppointmentsFile_KeepCopy(path);
    EXPECT_EQ(copy, path + ".bak");
    EXPECT_EQ(readBytes(copy), damaged);
}

// A file of endless reminder or task lines is read up to the limits: the reminders before
// are kept, and the file counts as damaged, so that it is kept before it is written over.
TEST_F(ReminderFileTest, ReadingStopsAtTheLimitsOfRemindersAndTasks) {
    const QByteArray reminder = "[Date #7]\r\nDesc=lernen\r\n";
    const QByteArray task = "File=/d/a.lxu\r\n";
    const struct {
        const char *name;
        QByteArray file;
        bool damaged;
        qsizetype reminders;
        qsizetype tasksOfTheLast;
    } cases[] = {
        {"as many reminders as a file holds", reminder.repeated(ReminderFile_MaxReminders), false,
         ReminderFile_MaxReminders, 0},
        {"a million reminders", QByteArray("[Date #\r\n").repeated(1000000), true, ReminderFile_MaxReminders, 0},
        {"as many tasks as a reminder holds", reminder + task.repeated(ReminderFile_MaxTasks), false, 1,
         ReminderFile_MaxTasks},
        {"a million tasks, then another reminder", reminder + QByteArray("File=\r\n").repeated(1000000) + reminder,
         true, 1, ReminderFile_MaxTasks},
    };
    for (const auto &c : cases) {
        writeBytes(path, "v1.00\r\n" + c.file);
        const ReminderFileLoad load = AppointmentsFile_Load(path);
        EXPECT_EQ(load.Status, c.damaged ? ReminderFileStatus::Damaged : ReminderFileStatus::Ok) << c.name;
        EXPECT_EQ(load.Error.isEmpty(), !c.damaged) << c.name;
        ASSERT_EQ(load.Reminders.size(), c.reminders) << c.name;
        EXPECT_EQ(load.Reminders.last().Tasks.size(), c.tasksOfTheLast) << c.name;
        EXPECT_TRUE(load.BadLines.isEmpty()) << c.name;
    }
}

TEST_F(ReminderFileTest, MissingLinkedOrUnwritableFilesSayWhy) {
    EXPECT_EQ(AppointmentsFile_Load(path).Status, ReminderFileStatus::NotFound);

    const QString elsewhere = dir.path() + "/elsewhere.lxp";
    writeBytes(elsewhere, "v1.00\r\n[Date #0]\r\n");
    ASSERT_TRUE(QFile::link(elsewhere, path));
    EXPECT_EQ(AppointmentsFile_Load(path).Status, ReminderFileStatus::Failed);
    QString error;
    EXPECT_FALSE(AppointmentsFile_Save(path, {onceInMay()}, "1.00", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(elsewhere), "v1.00\r\n[Date #0]\r\n");
    ASSERT_TRUE(QFile::remove(path));

    Reminder foreign = onceInMay();
    foreign.Description = QString::fromUtf8("日本語");
    writeBytes(path, "v1.00\r\n");
    EXPECT_FALSE(AppointmentsFile_Save(path, {foreign}, "1.00"));
    EXPECT_EQ(readBytes(path), "v1.00\r\n") << "the old file stays as it was";
}

TEST_F(ReminderFileTest, FailedWriteLeavesTheOldFileOrNone) {
    QList<Reminder> many(200, regularOnWednesday());
    {
        FileSizeLimit limit(64);
        QString error;
        EXPECT_FALSE(AppointmentsFile_Save(path, many, "1.00", &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << "no empty file stays behind";

    writeBytes(path, "v1.00\r\n");
    {
        FileSizeLimit limit(64);
        EXPECT_FALSE(AppointmentsFile_Save(path, many, "1.00"));
    }
    EXPECT_EQ(readBytes(path), "v1.00\r\n");
}

TEST(ReminderList, DeletingRenumbersTheRestAndKeysNameTheNumber) {
    QList<Reminder> list{onceInMay(), regularOnWednesday(), onceInMay()};
    list[2].Description = "third";
    EXPECT_TRUE(Appoint_Delete(list, 1));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], regularOnWednesday());
    EXPECT_EQ(list[1].Description, "third");
    EXPECT_FALSE(Appoint_Delete(list, 3));
    EXPECT_FALSE(Appoint_Delete(list, 0));

    EXPECT_EQ(Appoints_Key(12), "item #12");
    EXPECT_EQ(Appoints_GetIndexFromKey("item #12"), 12);
    EXPECT_EQ(Appoints_GetIndexFromKey("a#b #7"), 7);
    EXPECT_EQ(Appoints_GetIndexFromKey("item 7"), 0);
}

} // namespace
