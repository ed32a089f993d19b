// Loading and saving units of 1,000, 10,000 and 100,000 main entries with two sub entries
// each, and a plain line count of the same files for comparison. The peak memory of one
// load is measured in a fresh process (this program started again with --peak-load=FILE),
// also for files of empty entry lines, whose slots must cost little.

#include "BenchFigures.h"
#include "BenchPeak.h"
#include "BenchUnits.h"

#include "trainer/units/UnitStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int kSizes[] = {1000, 10000, 100000};

// The generated files, made once per process.
class Files {
public:
    static Files &get() {
        static Files files;
        return files;
    }
    QString unit(int mains) const { return m_paths.at(mains); }
    // About 20 MB of empty main entry lines ("<;>M"), or of one main entry line followed by
    // empty sub entry lines ("<;>S").
    QString emptyMains() const { return m_emptyMains; }
    QString emptySubs() const { return m_emptySubs; }
    QString scratch(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private:
    Files() {
        for (int mains : kSizes) {
            const QString path = m_dir.filePath(QStringLiteral("unit-%1.lxu").arg(mains));
            const UnitSaveResult saved = UnitStore_Save(path, BenchUnits_MakeTable(mains), BenchUnits_MakeInfo());
            if (!saved.ok) {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(saved.message));
                std::exit(1);
            }
            m_paths[mains] = path;
        }
        constexpr int kEmptyLines = 3500000;
        m_emptyMains = m_dir.filePath(QStringLiteral("empty-mains.lxu"));
        BenchUnits_WriteFile(m_emptyMains, QByteArray("<;>M\r\n").repeated(kEmptyLines));
        m_emptySubs = m_dir.filePath(QStringLiteral("empty-subs.lxu"));
        BenchUnits_WriteFile(m_emptySubs, "<;>M\r\n" + QByteArray("<;>S\r\n").repeated(kEmptyLines));
    }
    QTemporaryDir m_dir;
    std::map<int, QString> m_paths;
    QString m_emptyMains, m_emptySubs;
};

// ---------------------------------------------------------------------------------------

void BM_UnitLoad(benchmark::State &state) {
    const QString path = Files::get().unit(int(state.range(0)));
    for (auto _ : state) {
        auto loaded = std::make_unique<UnitLoadResult>(UnitStore_Load(path));
        benchmark::DoNotOptimize(loaded->table);
        if (loaded->status != UnitLoadStatus::Ok)
            state.SkipWithError("load failed");
        state.PauseTiming();
        loaded.reset(); // freeing the table is not part of the load
        state.ResumeTiming();
    }
}

void BM_UnitSave(benchmark::State &state) {
    const UnitLoadResult unit = UnitStore_Load(Files::get().unit(int(state.range(0))));
    const QString path = Files::get().scratch("saved.lxu");
    for (auto _ : state) {
        const UnitSaveResult saved = UnitStore_Save(path, unit.table, unit.info);
        if (!saved.ok)
            state.SkipWithError("save failed");
    }
}

// The least any reader of the file must do: read its bytes and count the line feeds.
void BM_LineCount(benchmark::State &state) {
    const QString path = Files::get().unit(int(state.range(0)));
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        qint64 lines = 0;
        for (qint64 got; (got = file.read(buffer.data(), qint64(buffer.size()))) > 0;)
            lines += std::count(buffer.data(), buffer.data() + got, '\n');
        benchmark::DoNotOptimize(lines);
    }
}

BENCHMARK(BM_UnitLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_UnitSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_LineCount)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// ---------------------------------------------------------------------------------------
// Peak memory of one load.

// The mode of the fresh process: loads the file once and prints what the load added to
// the peak.
int peakLoad(const char *path) {
    const QString file = QString::fromLocal8Bit(path);
    const long long before = Bench_PeakResidentBytes();
    const UnitLoadResult loaded = UnitStore_Load(file);
    const long long after = Bench_PeakResidentBytes();
    if (loaded.status != UnitLoadStatus::Ok || before < 0 || after < 0)
        return 1;
    std::printf("%lld\n", after - before);
    return 0;
}

// Starts this program again in its peak mode; the bytes the load added, or -1.
long long peakOfLoadInFreshProcess(const QString &path) {
    return Bench_NumberOfFreshRun("bench_units", "--peak-load=" + path.toStdString());
}

void figures(const BenchResults &results) {
    const double load100k = results.ms("BM_UnitLoad/100000");
    const double load10k = results.ms("BM_UnitLoad/10000");
    const double lines100k = results.ms("BM_LineCount/100000");
    Bench_Figure("unit_load_100k_ms", load100k, "ms");
    Bench_Figure("unit_save_100k_ms", results.ms("BM_UnitSave/100000"), "ms");
    const long long peak = peakOfLoadInFreshProcess(Files::get().unit(100000));
    Bench_Figure("unit_load_peak_mb", peak < 0 ? std::nan("") : double(peak) / 1e6, "mb");
    // What loading a file of empty entry lines adds to the peak, per byte of the file.
    for (const auto &[name, path] : {std::pair{"unit_load_empty_mains_peak_vs_size", Files::get().emptyMains()},
                                     std::pair{"unit_load_empty_subs_peak_vs_size", Files::get().emptySubs()}}) {
        const long long emptyPeak = peakOfLoadInFreshProcess(path);
        Bench_Figure(name, emptyPeak < 0 ? std::nan("") : double(emptyPeak) / double(QFile(path).size()), "x");
    }
    Bench_Figure("unit_load_vs_linecount", load100k / lines100k, "x");
    Bench_Figure("unit_load_growth_10k_to_100k", Bench_Ratio(load100k, load10k), "x");
    Bench_Figure("unit_file_100k_mb", double(QFile(Files::get().unit(100000)).size()) / 1e6, "mb");
}

} // namespace

int main(int argc, char **argv) {
    constexpr const char kPeak[] = "--peak-load=";
    if (argc == 2 && std::strncmp(argv[1], kPeak, sizeof kPeak - 1) == 0)
        return peakLoad(argv[1] + sizeof kPeak - 1);
    return Bench_Main(argc, argv, figures);
}
