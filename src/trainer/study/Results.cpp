#include "trainer/study/Results.h"

#include "shared/errors/ErrorReport.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Numbers.h"
#include "trainer/units/UnitStore.h"
#include "trainer/units/UnitVersions.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

StudyText captionOf(const QString &name) {
    return {StudyTextPart::text(751), StudyTextPart::plain(QStringLiteral(" (") + name + u')')};
}

QString percentText(int percent) { return QString::number(percent) + u'%'; }

} // namespace

int Results_Percent(int right, int total) {
    if (total <= 0)
        return 0;
    return static_cast<int>(std::clamp<qint64>(Percent_Round(right, total), 0, 100));
}

int Results_GradeText(int percent) {
    // Upper bound of each band, from text 758 on.
    static constexpr std::array<int, 18> upper = {10, 20, 28, 36, 44, 49, 55, 60, 65,
                                                  70, 75, 79, 83, 87, 91, 94, 98, 100};
    const int p = std::clamp(percent, 0, 100);
    for (std::size_t i = 0; i < upper.size(); ++i)
        if (p <= upper[i])
            return TextNoRun(758, 18)[int(i)];
    return TextNo(775);
}

QString Results_DateNow(const QDateTime &moment) {
    return moment.toString(QStringLiteral("dd.MM.yy HH:mm"));
}

QString Results_Today(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

QString Results_UnitName(const QString &fileName) {
    QString name = fileName;
    if (name.size() > 40)
        name = QStringLiteral("...") + name.right(37);
    if (name.endsWith(QStringLiteral(".lxu"))) {
        name.chop(4);
    } else if (name.endsWith(QStringLiteral(".lx1"))) {
        name.chop(4);
        name += u'*';
    }
    return name;
}

// ---------------------------------------------------------------------------------------

int Trend_Y(int value) { return 1800 - 16 * std::clamp(value, 0, 100); }

TrendGeometry Trend_Compute(const QList<RecordEntry> &newestFirst) {
    TrendGeometry g;
    const int c = static_cast<int>(std::min<qsizetype>(newestFirst.size(), kRecordsKept));
    g.count = c;
    if (c == 0)
        return g;
    g.step = static_cast<int>(Round_HalfEven(kTrendWidth - kTrendLeft, c));
    const int d = g.step;
    int previousY = Trend_Y(newestFirst[c - 1].Value);
    qint64 sum = 0;
    for (int i = c - 1; i >= 0; --i) {
        const RecordEntry &r = newestFirst[i];
        const int y = Trend_Y(r.Value);
        const int x = kTrendLeft + d * (c - 1 - i);
        g.lines.append(TrendLine{x, previousY, kTrendLeft + d * (c - i), y});
        g.dates.append(TrendText{x, 1800, r.Date.left(6)});
        previousY = y;
        sum += std::clamp(r.Value, 0, 100);
    }
    g.average = static_cast<int>(Round_HalfEven(sum, c));
    if (g.average > 10 && g.average < 90) {
        g.averageVisible = true;
        const int y = Trend_Y(g.average);
        g.averageLine = TrendLine{kTrendLeft, y, kTrendWidth, y};
        g.averageText = TrendText{50, y - 100, percentText(g.average)};
    }
    return g;
}

// ---------------------------------------------------------------------------------------

bool Results_UnitIsWritable(const QString &fileName, const ResultsContext &context) {
    if (fileName.isEmpty() || context.dataRoot.isEmpty() || context.userDir.isEmpty())
        return false;
    const QString full = Path_FromDataRoot(fileName, context.dataRoot);
    return Path_IsInside(full, context.userDir) && Path_IsInside(context.userDir, context.dataRoot);
}

ResultsView Results_PrintResults(const StudyUnit &unit, int totalCount, int rightCount,
                                 const ResultsContext &context, LearningRecordsStore &records,
                                 ResultsWrites *writes) {
    ResultsWrites done;
    ResultsView view;
    view.caption = captionOf(Results_UnitName(unit.FileName));
    view.totalCount = totalCount;
    view.rightCount = rightCount;
    view.percent = Results_Percent(rightCount, totalCount);
    view.percentText = percentText(view.percent);
    view.gradeText = Results_GradeText(view.percent);
    view.date = Results_DateNow(context.now);

    done.unitWritable = Results_UnitIsWritable(unit.FileName, context);
    if (done.unitWritable) {
        done.records = records.addResult(unit.FileName, view.percent, view.date);
        done.recordAdded = done.records != RecordsSaveStatus::Blocked && done.records != RecordsSaveStatus::NotStorable;
        view.trend = Trend_Compute(records.records().entriesOf(unit.FileName));
        const QString full = Path_FromDataRoot(unit.FileName, context.dataRoot);
        done.lastTestWritten = FileLXU_ChangePropLastTest(full, Results_Today(context.now.date()));
    }
    if (!done.recordAdded) {
        // Shown, not stored: the stored records and this result.
        QList<RecordEntry> entries = records.records().entriesOf(unit.FileName);
        entries.prepend(RecordEntry{view.percent, view.date});
        view.trend = Trend_Compute(entries);
    }
    view.notKeptText = Results_NotKeptText(done);
    if (writes)
        *writes = done;
    return view;
}

int Results_NotKeptText(const ResultsWrites &writes) {
    if (!writes.unitWritable)
        return 2064;
    switch (writes.records) {
    case RecordsSaveStatus::Ok: return 0;
    case RecordsSaveStatus::NotStorable: return 2061;
    case RecordsSaveStatus::Blocked: return 2062;
    case RecordsSaveStatus::WriteProtected:
    case RecordsSaveStatus::Failed: return 2063;
    }
    return 2063;
}

StoredTrendView Results_PrintResultsWithoutSavingNew(const QString &folderPath, const QString &fileName,
                                                     const LearningRecords &records) {
    StoredTrendView view;
    const QString path = folderPath + u'\\' + fileName + QStringLiteral(".lxu");
    const QList<RecordEntry> entries = records.entriesOf(path);
    if (entries.isEmpty())
        return view;
    view.found = true;
    view.caption = captionOf(path.left(path.size() - 4));
    view.percent = std::clamp(entries.front().Value, 0, 100);
    view.percentText = percentText(view.percent);
    view.date = entries.front().Date;
    view.trend = Trend_Compute(entries);
    return view;
}

// ---------------------------------------------------------------------------------------

UnknownSaveStatus Results_SaveUnknownVocs(const StudyUnit &unit, const StudyUnknownList &unknown,
                                          const ResultsContext &context, LearningRecordsStore &records) {
    if (!unit.FileName.endsWith(QStringLiteral(".lxu")))
        return UnknownSaveStatus::NotNeeded;
    if (!Results_UnitIsWritable(unit.FileName, context))
        return UnknownSaveStatus::Refused;

    const QString storedTarget = Tendencies_LX1Path(unit.FileName);
    // The companion file itself must stay inside too: a link in its place would lead the
    // write elsewhere.
    if (!Results_UnitIsWritable(storedTarget, context))
        return UnknownSaveStatus::Refused;
    const QString target = Path_FromDataRoot(storedTarget, context.dataRoot);
    const QString procedure = QStringLiteral("frmResult_Files_SaveUnknownVocs()");
    const QString message = QStringLiteral("An error occurred while creating a file (unknown words)");

    if (unknown.isEmpty()) {
        if (File_Exists(target)) {
            QFile file(target);
            if (!file.remove()) {
                Error_Report(message, procedure, QStringLiteral("Error #75: ") + file.errorString(), false);
                return UnknownSaveStatus::Failed;
            }
        }
        records.Tendencies_Remove(storedTarget);
        return UnknownSaveStatus::Deleted;
    }

    VocTable table;
    table.reserve(std::max<qsizetype>(unknown.size(), 2));
    for (const StudyVoc &voc : unknown.entries()) {
        MainVoc main = MainVoc_Empty();
        main.Foreign = voc.Foreign;
        main.Native = voc.Native;
        main.Pronunciation = voc.Pronunciation;
        main.Annotation = voc.Annotation;
        table.append(std::move(main));
    }
    while (table.size() < 2)
        table.append(MainVoc_Empty());

    const QString today = Results_Today(context.now.date());
    UnitInfo info;
    info.Created = today;
    info.LastTest = today;
    info.Description = unit.Info.Description;
    info.Intro = unit.Info.Intro;

    const UnitSaveResult saved = UnitStore_Save(target, table, info);
    if (!saved.ok) {
        Error_Report(message, procedure, QStringLiteral("Error #75: ") + saved.message, false);
        return UnknownSaveStatus::Failed;
    }
    // The file's earlier results belonged to other words.
    records.Tendencies_Remove(storedTarget);
    return UnknownSaveStatus::Written;
}

ResultsNext Results_Close(StudyUnit &unit, const StudyUnknownList &unknown, const TestUnitList &series,
                          const ResultsContext &context, LearningRecordsStore &records) {
    ResultsNext next;
    next.unknown = Results_SaveUnknownVocs(unit, unknown, context, records);

    const bool noSeries = series.isEmpty() || series.front().Path.isEmpty();
    if (noSeries || unit.UnitIndex < 0 || unit.UnitIndex >= series.size() - 1)
        return next;
    unit.UnitIndex += 1;
    const StudyListEntry &entry = series[unit.UnitIndex];
    unit.FileName = Path_RelativeToDataRoot(entry.Path, context.dataRoot);
    if (File_Exists(entry.Path)) {
        next.continueSeries = true;
        next.nextPath = entry.Path;
    }
    return next;
}
