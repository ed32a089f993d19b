#pragma once

#include "trainer/study/LearningRecords.h"
#include "trainer/study/StudyOptions.h"
#include "trainer/study/StudyQuestions.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The results of a test as logic: the success percentage and its grade, the trend graph of
// the unit's last results as values to draw, the new learning record, the unit's last-test
// date, the file of the words not known, and the next unit of a test series. The results
// window shows what these functions return.

// ---------------------------------------------------------------------------------------
// Percentage and grade

// right of total as a whole percentage, halves to even (15 of 24 is 62); 0 without
// questions; never outside 0 to 100.
int Results_Percent(int right, int total);

// The grade text (758 to 775) of a percentage: 0-10 758, 11-20 759, 21-28 760, 29-36 761,
// 37-44 762, 45-49 763, 50-55 764, 56-60 765, 61-65 766, 66-70 767, 71-75 768, 76-79 769,
// 80-83 770, 84-87 771, 88-91 772, 92-94 773, 95-98 774, 99-100 775.
int Results_GradeText(int percent);

// DateNow: the moment in the form DD.MM.YY HH:MM ("12.12.02 18:55").
QString Results_DateNow(const QDateTime &moment);
// A date as the unit header stores it: DD.MM.YYYY.
QString Results_Today(const QDate &date);

// The unit's name in the results caption: the stored path; when longer than 40
// characters, "..." and its last 37 characters; an ending ".lxu" removed; an ending
// ".lx1" removed and "*" appended.
QString Results_UnitName(const QString &fileName);

// ---------------------------------------------------------------------------------------
// The trend graph, in twips, on a picture of 5550 x 2000 twips.

inline constexpr int kTrendWidth = 5550;
inline constexpr int kTrendHeight = 2000;
inline constexpr int kTrendLeft = 400;

struct TrendLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TrendLine &) const = default;
};

struct TrendText {
    int x = 0, y = 0; // top left
    QString text;
    bool operator==(const TrendText &) const = default;
};

struct TrendGeometry {
    int count = 0;                // records drawn (at most 10); 0: nothing but the scale
    int step = 0;                 // horizontal distance of two records
    QList<TrendLine> lines;       // black, 2 pixels wide, the oldest record's first
    QList<TrendText> dates;       // day and month (DD.MM.) under each record, same order
    bool averageVisible = false;  // only when 10 < average < 90
    int average = 0;              // the values' average, rounded halves to even
    TrendLine averageLine;        // red RGB(255, 0, 0), 1 pixel wide
    TrendText averageText;        // the average followed by "%"
    TrendText zeroText{50, 1700, QStringLiteral("0%")};
    TrendText hundredText{50, 100, QStringLiteral("100%")};
};

// Height of a percentage: 1800 at 0 %, 200 at 100 %.
int Trend_Y(int value);

// The graph of a unit's results, newest first (only the newest 10 are drawn). The dates
// are the first 6 characters of each record's date; the window shows them in the user's
// time format (Date_Localize mode 2). No records give an empty graph, never a division
// by zero.
TrendGeometry Trend_Compute(const QList<RecordEntry> &newestFirst);

// ---------------------------------------------------------------------------------------
// The results of the session just finished (GUI_PrintResults)

// Where the results may write: the data root and the logged-in user's folder. The
// last-test date, the learning record and the file of unknown words are written only
// for units inside the user's own folder.
struct ResultsContext {
    QString dataRoot;
    QString userDir;
    QDateTime now; // the moment the results window opened (DateNow)
};

// True when the stored path names a file inside the user's folder.
bool Results_UnitIsWritable(const QString &fileName, const ResultsContext &context);

struct ResultsView {
    StudyText caption;       // Frame(0): text 751, " (", the name, ")"
    bool countsVisible = true; // lblLabel(0..5)
    int totalCount = 0;      // lblLabel(1)
    int rightCount = 0;      // lblLabel(3)
    int percent = 0;         // the bar and the new record's value
    QString percentText;     // lblTendenz(0): "78%"
    int gradeText = 0;       // lblLabel(5)
    QString date;            // lblDate in stored form (Date_Localize mode 1 shows it)
    TrendGeometry trend;
    // When the result is not kept in the learning records, the text that says why (shown
    // below the figures); 0 when it is kept.
    int notKeptText = 0;
};

struct ResultsWrites {
    bool unitWritable = false;      // the unit lies inside the user's folder
    RecordsSaveStatus records = RecordsSaveStatus::Ok;
    bool recordAdded = false;
    bool lastTestWritten = false;
};

// GUI_PrintResults: the figures, the grade, the new learning record {DateNow, percent}
// (saved), the trend of the unit's records with it, and today as the unit's last-test
// date. For a unit outside the user's folder nothing is written; the trend then shows
// the stored records and this result, and notKeptText says why it is not kept. Run once
// per results window.
ResultsView Results_PrintResults(const StudyUnit &unit, int totalCount, int rightCount,
                                 const ResultsContext &context, LearningRecordsStore &records,
                                 ResultsWrites *writes = nullptr);

// The text that says why a result is not kept in the learning records, 0 when it is:
// 2064 for a unit outside the user's folder, 2061 for a unit path the records file cannot
// hold, 2062 while the records file is blocked, 2063 when saving it failed.
int Results_NotKeptText(const ResultsWrites &writes);

// GUI_PrintResultsWithoutSavingNew: the stored trend of a unit chosen in the unit
// manager (folder path and file name without extension, both stored form). Nothing is
// stored.
struct StoredTrendView {
    bool found = false;      // false: text 757 is shown as a warning and the window closes
    StudyText caption;       // text 751, " (", the path without extension, ")"
    int percent = 0;         // the newest record's value (bar and figure)
    QString percentText;
    QString date;            // the newest record's date, stored form
    TrendGeometry trend;
};
StoredTrendView Results_PrintResultsWithoutSavingNew(const QString &folderPath, const QString &fileName,
                                                     const LearningRecords &records);

// ---------------------------------------------------------------------------------------
// Closing the results (cmdAction_Click)

enum class UnknownSaveStatus {
    NotNeeded,   // the studied file was not a unit (".lx1" results never write one)
    Refused,     // the unit lies outside the user's folder: nothing written or deleted
    Deleted,     // nothing was unknown: the old file (if any) and its records are gone
    Written,     // the file holds the words not known; its old records are gone
    Failed,      // writing failed (reported); the old file and its records stay
};

// Files_SaveUnknownVocs: the unit's file of unknown words (same folder and name,
// extension ".lx1"): every word not known as a main entry, created and last tested today,
// with the unit's description and intro. Replaced atomically; when nothing was unknown
// the file is deleted. Either way the records of the file of unknown words are removed.
UnknownSaveStatus Results_SaveUnknownVocs(const StudyUnit &unit, const StudyUnknownList &unknown,
                                          const ResultsContext &context, LearningRecordsStore &records);

// What happens after closing.
struct ResultsNext {
    UnknownSaveStatus unknown = UnknownSaveStatus::NotNeeded;
    bool continueSeries = false; // true: load nextPath, then the study window starts again
    QString nextPath;            // full path of the next unit of the series
};

// cmdAction_Click for the results of a session: writes the file of unknown words for a
// unit (".lxu"), then moves the series on: when a next entry exists, UnitIndex and
// FileName name it; the series goes on only when that file exists. Otherwise the session
// is over (the results window and the study window close).
ResultsNext Results_Close(StudyUnit &unit, const StudyUnknownList &unknown, const TestUnitList &series,
                          const ResultsContext &context, LearningRecordsStore &records);
