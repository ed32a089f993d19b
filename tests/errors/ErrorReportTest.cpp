#include "shared/errors/ErrorReport.h"
#include "shared/lang/LangTexts.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

const QDateTime FixedTime(QDate(2023, 12, 24), QTime(21, 5, 7));

void setPackLabels(bool withLabels) {
    LangTexts pack;
    if (withLabels) {
        for (int i = 0; i <= 480; ++i)
            pack.Texts.append(QString());
        pack.Texts[476] = QStringLiteral("Prozedur:");
        pack.Texts[477] = QStringLiteral("Details:");
        pack.Texts[478] = QStringLiteral("Programmversion:");
        pack.Texts[479] = QStringLiteral("Dateiversion:");
        pack.Texts[480] = QStringLiteral("Systemsprache:");
    }
    LangTexts_Set(pack);
}

struct RecordingPresenter : ErrorPresenter {
    struct Call {
        QString record;
        bool ending;
    };
    std::vector<Call> calls;
    ErrorChoice answer = ErrorChoice::Continue;
    std::function<void()> duringFirst; // runs while the first record is shown

    ErrorChoice presentError(const QString &record, bool ending) override {
        calls.push_back({record, ending});
        if (duringFirst) {
            auto action = std::move(duringFirst);
            duringFirst = nullptr;
            action();
        }
        return answer;
    }
};

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ErrorReportConfig config;
        config.errorDir = dir.path();
        config.programVersion = QStringLiteral("2.05");
        config.unitFileVersion = QStringLiteral("1.00");
        config.locale = QLocale(QLocale::German, QLocale::Germany);
        config.clock = [] { return FixedTime; };
        config.languageName = [] { return QStringLiteral("German"); };
        config.endProgram = [this] { ++endCalls; };
        ErrorReport_Configure(config);
        ErrorReport_SetPresenter(&presenter);
        setPackLabels(true);
    }
    void TearDown() override {
        ErrorReport_SetPresenter(nullptr);
        ErrorReport_Configure(ErrorReportConfig());
        LangTexts_Set(LangTexts());
    }

    QString logPath() const { return dir.filePath(QStringLiteral("errors.txt")); }
    QByteArray logBytes() const {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    RecordingPresenter presenter;
    int endCalls = 0;
};

ErrorRecordContext fixedContext(const QString &language = QStringLiteral("German")) {
    ErrorRecordContext context;
    context.time = FixedTime;
    context.locale = QLocale(QLocale::German, QLocale::Germany);
    context.languageName = language;
    context.programVersion = QStringLiteral("2.05");
    context.unitFileVersion = QStringLiteral("1.00");
    return context;
}

TEST_F(ErrorReportTest, RecordHasSevenLinesWithPackLabels) {
    const QString record = ErrorReport_BuildRecord(
        QStringLiteral("Cannot create user directory."), QStringLiteral("Module1_Settings_CheckUserDirs"),
        QStringLiteral("Error #76: Path not found"), fixedContext());
    EXPECT_EQ(record, QStringLiteral("ID: Error(24.12.23 21-05-07)\r\n"
                                     "Cannot create user directory.\r\n"
                                     "Prozedur: Module1_Settings_CheckUserDirs\r\n"
                                     "Details: Error #76: Path not found\r\n"
                                     "Programmversion: 2.05\r\n"
                                     "Dateiversion: 1.00\r\n"
                                     "Systemsprache: German"));
}

TEST_F(ErrorReportTest, EmptyTextsGiveEmptyLinesAndMissingLabelsFallBackToEnglish) {
    setPackLabels(false); // before a pack is loaded
    const QString record = ErrorReport_BuildRecord(QString(), QStringLiteral("FRMIntro_Form_Load()"),
                                                   QString(), fixedContext(QString()));
    EXPECT_EQ(record, QStringLiteral("ID: Error(24.12.23 21-05-07)\r\n"
                                     "\r\n"
                                     "Procedure: FRMIntro_Form_Load()\r\n"
                                     "Details: \r\n"
                                     "Program version: 2.05\r\n"
                                     "File version: 1.00\r\n"
                                     "System language: "));
}

TEST_F(ErrorReportTest, LineBreaksInsideTextsBecomeCrLf) {
    const QString record = ErrorReport_BuildRecord(
        QStringLiteral("one\ntwo"), QStringLiteral("P()"),
        QStringLiteral("File version: 1.01\n\nSupported: 1.00\r\nend\rlast"), fixedContext());
    const QStringList lines = record.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[1], QStringLiteral("one"));
    EXPECT_EQ(lines[2], QStringLiteral("two"));
    EXPECT_EQ(lines[4], QStringLiteral("Details: File version: 1.01"));
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[7], QStringLiteral("end"));
    EXPECT_EQ(lines[8], QStringLiteral("last"));
    EXPECT_FALSE(record.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
}

TEST_F(ErrorReportTest, ReportsOfOneSecondShareTheIdAndAppendItemsByteForByte) {
    {
        QFile old(logPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("\"older item\"\r\n");
    }
    Error_Report(QStringLiteral("Gr\u00fc\u00dfe \u20ac \u2192 x"), QStringLiteral("A()"),
                 QStringLiteral("d1"), false);
    Error_Report(QString(), QStringLiteral("B(\u00e4)"), QString(), false);

    const QByteArray expected =
        "\"older item\"\r\n"
        "\"ID: Error(24.12.23 21-05-07)\r\nGr\xfc\xdf" "e \x80 ? x\r\nProzedur: A()\r\nDetails: d1\r\n"
        "Programmversion: 2.05\r\nDateiversion: 1.00\r\nSystemsprache: German\r\n\r\n\"\r\n"
        "\"ID: Error(24.12.23 21-05-07)\r\n\r\nProzedur: B(\xe4)\r\nDetails: \r\n"
        "Programmversion: 2.05\r\nDateiversion: 1.00\r\nSystemsprache: German\r\n\r\n\"\r\n";
    EXPECT_EQ(logBytes(), expected);

    ASSERT_EQ(presenter.calls.size(), 2u);
    EXPECT_EQ(presenter.calls[0].record.section(QStringLiteral("\r\n"), 0, 0),
              presenter.calls[1].record.section(QStringLiteral("\r\n"), 0, 0));
    // The dialog shows what the log could not hold.
    EXPECT_TRUE(presenter.calls[0].record.contains(QStringLiteral("\u2192")));
    EXPECT_EQ(endCalls, 0);
}

TEST_F(ErrorReportTest, ReportIsShownWhenTheLogCannotBeWritten) {
    struct Case {
        const char *name;
        std::function<QString(const QTemporaryDir &)> prepare; // gives the error folder
    };
    const std::vector<Case> cases{
        {"no error folder yet", [](const QTemporaryDir &d) { return d.filePath("error-files"); }},
        {"no error folder configured", [](const QTemporaryDir &) { return QString(); }},
        {"a file in place of the folder",
         [](const QTemporaryDir &d) {
             QFile f(d.filePath("plain"));
             f.open(QIODevice::WriteOnly);
             return d.filePath("plain");
         }},
        {"a folder in place of the log",
         [](const QTemporaryDir &d) {
             QDir(d.path()).mkpath("logdir/errors.txt");
             return d.filePath("logdir");
         }},
        {"a pipe in place of the log (never waited for)",
         [](const QTemporaryDir &d) {
             QDir(d.path()).mkpath("fifo");
             ::mkfifo(QFile::encodeName(d.filePath("fifo/errors.txt")).constData(), 0600);
             return d.filePath("fifo");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString errorDir = c.prepare(root);
        const bool existed = QFileInfo::exists(errorDir);
        ErrorReport_SetErrorDir(errorDir);
        presenter.calls.clear();

        EXPECT_FALSE(ErrorReport_AppendToLog(QStringLiteral("x")));
        Error_Report(QStringLiteral("m"), QStringLiteral("P()"), QString(), false);

        EXPECT_EQ(presenter.calls.size(), 1u);
        if (!errorDir.isEmpty()) {
            EXPECT_FALSE(QFileInfo(errorDir + "/errors.txt").isFile());
            EXPECT_EQ(QFileInfo::exists(errorDir), existed); // never creates the folder
        }
    }
}

TEST_F(ErrorReportTest, ALinkInPlaceOfTheLogIsNeitherFollowedNorWrittenThrough) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath(QStringLiteral("victim.txt"));
    const QByteArray before("someone else's file\r\n");
    writeBytes(victim, before);
    const QString missing = outside.filePath(QStringLiteral("created.txt"));
    for (const QString &target : {victim, missing}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(logPath());
        ASSERT_TRUE(QFile::link(target, logPath()));
        presenter.calls.clear();

        EXPECT_FALSE(ErrorReport_AppendToLog(QStringLiteral("x")));
        Error_Report(QStringLiteral("m"), QStringLiteral("P()"), QString(), false);

        EXPECT_EQ(presenter.calls.size(), 1u) << "the report is still shown";
        EXPECT_TRUE(QFileInfo(logPath()).isSymLink()) << "the link stays as it was";
    }
    EXPECT_EQ(readBytes(victim), before);
    EXPECT_FALSE(QFileInfo::exists(missing)) << "nothing is created where a link points";

    // Nor is the log written into the folder that a link in the error folder's place names.
    const QString linkedFolder = dir.filePath(QStringLiteral("error-files"));
    ASSERT_TRUE(QFile::link(outside.path(), linkedFolder));
    ErrorReport_SetErrorDir(linkedFolder);
    EXPECT_FALSE(ErrorReport_AppendToLog(QStringLiteral("x")));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath(QStringLiteral("errors.txt"))));
}

TEST_F(ErrorReportTest, ChoiceDecidesWhetherTheProgramEnds) {
    struct Case {
        bool ending;
        ErrorChoice answer;
        int endCalls;
    };
    // A presenter that answers Continue to a fatal report cannot keep the program alive.
    const Case cases[] = {{false, ErrorChoice::Continue, 0},
                          {false, ErrorChoice::Quit, 1},
                          {true, ErrorChoice::Quit, 1},
                          {true, ErrorChoice::Continue, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "ending " << c.ending << " answer " << int(c.answer));
        presenter.calls.clear();
        presenter.answer = c.answer;
        endCalls = 0;
        Error_Report(QStringLiteral("m"), QStringLiteral("P()"), QString(), c.ending);
        ASSERT_EQ(presenter.calls.size(), 1u);
        EXPECT_EQ(presenter.calls[0].ending, c.ending);
        EXPECT_EQ(endCalls, c.endCalls);
    }
}

TEST_F(ErrorReportTest, WithoutPresenterOnlyAFatalReportEndsTheProgram) {
    ErrorReport_SetPresenter(nullptr);
    Error_Report(QStringLiteral("not fatal"), QStringLiteral("P()"), QString(), false);
    EXPECT_EQ(endCalls, 0);
    Error_Report(QStringLiteral("fatal"), QStringLiteral("P()"), QString(), true);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(logBytes().count("\"ID: "), 2); // both logged
}

TEST_F(ErrorReportTest, ReportWhileADialogIsOpenIsShownAfterIt) {
    size_t shownWhenNestedReturned = 0;
    presenter.duringFirst = [&] {
        Error_Report(QStringLiteral("second"), QStringLiteral("Timer()"), QString(), false);
        shownWhenNestedReturned = presenter.calls.size();
        // Logged at once, although not shown yet.
        EXPECT_EQ(logBytes().count("\"ID: "), 2);
    };
    Error_Report(QStringLiteral("first"), QStringLiteral("P()"), QString(), false);

    EXPECT_EQ(shownWhenNestedReturned, 1u);
    ASSERT_EQ(presenter.calls.size(), 2u);
    EXPECT_TRUE(presenter.calls[0].record.contains(QStringLiteral("\r\nfirst\r\n")));
    EXPECT_TRUE(presenter.calls[1].record.contains(QStringLiteral("\r\nsecond\r\n")));
    EXPECT_EQ(endCalls, 0);
}

TEST_F(ErrorReportTest, FatalReportWhileADialogIsOpenIsShownAtOnce) {
    size_t shownWhenNestedReturned = 0;
    presenter.duringFirst = [&] {
        Error_Report(QStringLiteral("fatal"), QStringLiteral("Timer()"), QString(), true);
        shownWhenNestedReturned = presenter.calls.size();
    };
    Error_Report(QStringLiteral("first"), QStringLiteral("P()"), QString(), false);

    EXPECT_EQ(shownWhenNestedReturned, 2u);
    ASSERT_EQ(presenter.calls.size(), 2u);
    EXPECT_TRUE(presenter.calls[1].ending);
    EXPECT_EQ(endCalls, 1);
}

TEST(ErrorReportVersion, RevisionIsAppendedWithoutPadding) {
    EXPECT_EQ(ErrorReport_Config().programVersion, QStringLiteral("2.05"));
}

} // namespace
