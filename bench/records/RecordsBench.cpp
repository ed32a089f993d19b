// Loading (with the existence check of every unit file on disk, and without it) and
// saving (atomic replace) the learning records of a user with 1,000 and 10,000 units of 10 results each,
// as they are read at every login and written after every test and file operation.

#include "BenchFigures.h"

#include "trainer/study/LearningRecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

// A data root with the user "anna": units spread over 100 folders, every unit file
// present (empty), and the records file of all of them.
struct RecordsFixture {
    QTemporaryDir temp;
    QString dataRoot;
    QString optionsDir;

    explicit RecordsFixture(int units) {
        dataRoot = temp.filePath(QStringLiteral("Lexitor"));
        optionsDir = dataRoot + QStringLiteral("/anna/options");
        QDir().mkpath(optionsDir);
        LearningRecords records;
        for (int u = 0; u < units; ++u) {
            const QString folder = QStringLiteral("Sprachen/Ordner %1").arg(u % 100, 3, 10, QChar(u'0'));
            const QString name = QStringLiteral("Lektion Nr. %1.lxu").arg(u, 5, 10, QChar(u'0'));
            QDir().mkpath(dataRoot + QStringLiteral("/anna/") + folder);
            QFile(dataRoot + QStringLiteral("/anna/") + folder + u'/' + name).open(QIODevice::WriteOnly);
            const QString stored = QStringLiteral("anna\\") + QString(folder).replace(u'/', u'\\') + u'\\' + name;
            for (int r = 0; r < 10; ++r)
                records.addResult(stored, (u * 7 + r * 13) % 101,
                                  QStringLiteral("%1.%2.24 %3:%4")
                                      .arg(1 + r, 2, 10, QChar(u'0'))
                                      .arg(1 + u % 12, 2, 10, QChar(u'0'))
                                      .arg(u % 24, 2, 10, QChar(u'0'))
                                      .arg(r * 5, 2, 10, QChar(u'0')));
        }
        QFile file(LearningRecordsStore::filePath(optionsDir));
        file.open(QIODevice::WriteOnly);
        file.write(records.serialise());
    }
};

RecordsFixture &fixture(int units) {
    static std::map<int, std::unique_ptr<RecordsFixture>> fixtures;
    auto &slot = fixtures[units];
    if (!slot)
        slot = std::make_unique<RecordsFixture>(units);
    return *slot;
}

void BM_RecordsLoad(benchmark::State &state) {
    RecordsFixture &f = fixture(int(state.range(0)));
    for (auto _ : state) {
        LearningRecordsStore store;
        if (store.load(f.optionsDir, f.dataRoot) != RecordsLoadStatus::Ok || store.records().size() != state.range(0))
            state.SkipWithError("records not read");
        benchmark::DoNotOptimize(&store);
    }
}

// Reading alone, every unit taken as present: what the existence checks add to loading.
void BM_RecordsParse(benchmark::State &state) {
    RecordsFixture &f = fixture(int(state.range(0)));
    QFile file(LearningRecordsStore::filePath(f.optionsDir));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        LearningRecords records = LearningRecords::parse(bytes, [](const QString &) { return true; });
        if (records.size() != state.range(0))
            state.SkipWithError("records not read");
        benchmark::DoNotOptimize(&records);
    }
}

void BM_RecordsSave(benchmark::State &state) {
    RecordsFixture &f = fixture(int(state.range(0)));
    LearningRecordsStore store;
    store.load(f.optionsDir, f.dataRoot);
    for (auto _ : state) {
        if (store.save() != RecordsSaveStatus::Ok)
            state.SkipWithError("records not saved");
    }
}

BENCHMARK(BM_RecordsLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_RecordsParse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_RecordsSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

} // namespace

int main(int argc, char **argv) {
    return Bench_Main(argc, argv, [](const BenchResults &results) {
        Bench_Figure("records_10k_load_ms", results.ms("BM_RecordsLoad/10000"), "ms", 2);
        Bench_Figure("records_10k_save_ms", results.ms("BM_RecordsSave/10000"), "ms", 2);
    });
}
