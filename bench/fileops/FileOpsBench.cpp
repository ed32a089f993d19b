// The unit manager's folder operations on a folder whose units carry 2,500, 10,000 and
// 100,000 learning records (ten results for each of 250, 1,000 and 10,000 units), beside
// as many units with records outside the folder: renaming the folder and deleting it with
// its units, each with the records brought in step and the records file written.

#include "BenchFigures.h"

#include "shared/errors/Messages.h"
#include "trainer/manager/UnitFileOps.h"
#include "trainer/study/LearningRecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kResultsPerUnit = 10;

// Deleting asks first: the benchmark always agrees.
class AlwaysYes : public MessagePresenter {
public:
    MessageAnswer show(MessageIcon, const QString &, const QString &, MessageButtons) override {
        return MessageAnswer::Yes;
    }
};

// A data root with the user "bench": the folders "Big" and "Other", each holding
// records / 10 units spread over ten sub-folders, and ten results for every unit.
class Setup {
public:
    explicit Setup(int records) : m_units(records / kResultsPerUnit) {
        m_root = m_dir.path();
        QDir().mkpath(user() + QStringLiteral("/options"));
        QByteArray file = "v1.00\r\n";
        for (const char *folder : {"Big", "Other"}) {
            for (int u = 0; u < m_units; ++u) {
                file += "[Unit:" + stored(QString::fromLatin1(folder), u).toLatin1() + "]\r\n";
                for (int r = 0; r < kResultsPerUnit; ++r)
                    file += "#" + QByteArray::number(50 + r) + ",01.02.24 10:0" + QByteArray::number(r) + "\r\n";
            }
        }
        m_all = LearningRecords::parse(file, [](const QString &) { return true; });
        makeUnits(QStringLiteral("Other"));
        m_store.load(user() + QStringLiteral("/options"), m_root);
    }

    QString user() const { return m_root + QStringLiteral("/bench"); }
    FileOpsContext context() { return FileOpsContext{m_root, QStringLiteral("bench"), &m_store}; }
    // The folder "Big" with its units on disk and every record in memory.
    void renew() {
        makeUnits(QStringLiteral("Big"));
        m_store.records() = m_all;
    }
    qsizetype recordCount() const { return m_store.records().size(); }
    int unitsPerFolder() const { return m_units; }

private:
    static QString stored(const QString &folder, int u) {
        return QStringLiteral("bench\\%1\\Sub%2\\Unit%3.lxu").arg(folder).arg(u % 10).arg(u);
    }
    void makeUnits(const QString &folder) {
        for (int u = 0; u < m_units; ++u) {
            const QString dir = user() + QStringLiteral("/%1/Sub%2").arg(folder).arg(u % 10);
            QDir().mkpath(dir);
            QFile file(dir + QStringLiteral("/Unit%1.lxu").arg(u));
            if (file.open(QIODevice::WriteOnly))
                file.write("\"v1.00\"\r\n");
        }
    }

    QTemporaryDir m_dir;
    QString m_root;
    int m_units;
    LearningRecords m_all;
    LearningRecordsStore m_store;
};

void BM_FolderRename(benchmark::State &state) {
    Setup setup(int(state.range(0)));
    setup.renew();
    FileOpsContext context = setup.context();
    const QString names[2] = {setup.user() + QStringLiteral("/Big"), setup.user() + QStringLiteral("/Moved")};
    int at = 0;
    for (auto _ : state) {
        if (FileOps_RenameFolder(names[at], QString::fromLatin1(at ? "Big" : "Moved"), context) != FileOpsOutcome::Done)
            state.SkipWithError("rename failed");
        at = 1 - at;
    }
}

void BM_FolderDelete(benchmark::State &state) {
    AlwaysYes yes;
    Message_SetPresenter(&yes);
    Setup setup(int(state.range(0)));
    FileOpsContext context = setup.context();
    for (auto _ : state) {
        state.PauseTiming();
        setup.renew();
        state.ResumeTiming();
        // Afterwards only the units outside the folder have records.
        if (FileOps_DeleteFolder(setup.user() + QStringLiteral("/Big"), context) != FileOpsOutcome::Done ||
            setup.recordCount() != setup.unitsPerFolder())
            state.SkipWithError("delete failed");
    }
    Message_SetPresenter(nullptr);
}

BENCHMARK(BM_FolderRename)->Arg(2500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_FolderDelete)->Arg(2500)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void figures(const BenchResults &results) {
    const double rename2k = results.ms("BM_FolderRename/2500");
    const double rename10k = results.ms("BM_FolderRename/10000");
    const double delete2k = results.ms("BM_FolderDelete/2500");
    const double delete10k = results.ms("BM_FolderDelete/10000");
    Bench_Figure("fileops_folder_rename_10k_ms", rename10k, "ms");
    Bench_Figure("fileops_folder_delete_10k_ms", delete10k, "ms");
    // Growth against the number of records (and units): 4 and 10 are linear.
    Bench_Figure("fileops_folder_rename_growth_2500_to_10k", Bench_Ratio(rename10k, rename2k), "x", 2);
    Bench_Figure("fileops_folder_delete_growth_2500_to_10k", Bench_Ratio(delete10k, delete2k), "x", 2);
    // Ten times as many units: deleting is then mostly the removal of 10,000 files.
    const double rename100k = results.ms("BM_FolderRename/100000");
    const double delete100k = results.ms("BM_FolderDelete/100000");
    Bench_Figure("fileops_folder_rename_100k_ms", rename100k, "ms");
    Bench_Figure("fileops_folder_delete_100k_ms", delete100k, "ms");
    Bench_Figure("fileops_folder_rename_growth_10k_to_100k", Bench_Ratio(rename100k, rename10k), "x", 2);
    Bench_Figure("fileops_folder_delete_growth_10k_to_100k", Bench_Ratio(delete100k, delete10k), "x", 2);
}

} // namespace

int main(int argc, char **argv) { return Bench_Main(argc, argv, figures); }
