// The unit manager's file reading: the unit list of one folder of 1,000 and 5,000 units
// (headers only), and the folder tree of a user with 500 and 2,000 folders (five units in
// each folder, so that the walk passes over files as it does in real trees).

#include "BenchFigures.h"
#include "BenchUnits.h"

#include "trainer/manager/UnitList.h"
#include "trainer/manager/UnitTree.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The generated trees, made once per process.
class Trees {
public:
    static Trees &get() {
        static Trees trees;
        return trees;
    }
    // A folder holding that many units.
    QString folder(int units) {
        auto it = m_folders.find(units);
        if (it != m_folders.end())
            return it->second;
        const QString dir = m_dir.filePath(QStringLiteral("list-%1").arg(units));
        BenchUnits_MakeUnitFolder(dir, units);
        return m_folders[units] = dir;
    }
    // The data root of a user "bench" whose folder holds that many folders: groups of
    // 40 top-level folders, each with sub-folders, some of those with their own.
    QString dataRoot(int folders) {
        auto it = m_roots.find(folders);
        if (it != m_roots.end())
            return it->second;
        const QString root = m_dir.filePath(QStringLiteral("tree-%1").arg(folders));
        BenchUnits_MakeFolderTree(root + QStringLiteral("/bench"), folders);
        return m_roots[folders] = root;
    }

private:
    QTemporaryDir m_dir;
    std::map<int, QString> m_folders;
    std::map<int, QString> m_roots;
};

void BM_ListFolder(benchmark::State &state) {
    const int units = int(state.range(0));
    const QString folder = Trees::get().folder(units);
    for (auto _ : state) {
        const UnitListing listing = Files_UnitsGetAll(folder, true, {}, false);
        if (listing.Items.size() != units || !listing.Problems.isEmpty())
            state.SkipWithError("listing incomplete");
        benchmark::DoNotOptimize(listing.Items.data());
    }
}

void BM_BuildTree(benchmark::State &state) {
    const int folders = int(state.range(0));
    const QString root = Trees::get().dataRoot(folders);
    for (auto _ : state) {
        const FolderTree tree = Files_GetAll(root, QStringLiteral("bench"));
        if (tree.Nodes.size() != folders + 1)
            state.SkipWithError("tree incomplete");
        benchmark::DoNotOptimize(tree.Nodes.data());
    }
}

BENCHMARK(BM_ListFolder)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_BuildTree)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void figures(const BenchResults &results) {
    const double list1k = results.ms("BM_ListFolder/1000");
    const double list5k = results.ms("BM_ListFolder/5000");
    const double tree500 = results.ms("BM_BuildTree/500");
    const double tree2k = results.ms("BM_BuildTree/2000");
    Bench_Figure("manager_list_5000_read_ms", list5k, "ms");
    // Growth against the size: 5 (and 4 for the tree) is linear.
    Bench_Figure("manager_list_read_growth_1k_to_5k", Bench_Ratio(list5k, list1k), "x");
    Bench_Figure("manager_tree_2000_read_ms", tree2k, "ms");
    Bench_Figure("manager_tree_read_growth_500_to_2000", Bench_Ratio(tree2k, tree500), "x");
}

} // namespace

int main(int argc, char **argv) { return Bench_Main(argc, argv, figures); }
