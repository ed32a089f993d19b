// The unit manager window: opening it on a folder of 1,000 and 5,000 units and on a tree of
// 500 and 2,000 folders (five units in each), from the files to the shown and painted
// widgets; and the filling of the list and the tree widgets alone, from what was read.
// The file reading alone is measured by bench_manager.

#include "BenchWindows.h"
#include "BenchUnits.h"

#include "trainer/manager/UnitManager.h"
#include "trainer/manager/widgets/frmFileHandler.h"
#include "trainer/manager/widgets/ManagerViews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// One data root with a user per size: "list<N>" holds N units in the own folder,
// "tree<N>" N folders below it (groups of sub-folders, five units in each).
class Data {
public:
    static Data &get() {
        static Data data;
        return data;
    }
    QString root() const { return m_dir.path(); }

    QString listUser(int units) {
        const QString user = QStringLiteral("list%1").arg(units);
        if (m_made.insert({user, true}).second) {
            const QString dir = m_dir.filePath(user);
            QDir().mkpath(dir + QStringLiteral("/options"));
            BenchUnits_MakeUnitFolder(dir, units);
        }
        return user;
    }

    QString treeUser(int folders) {
        const QString user = QStringLiteral("tree%1").arg(folders);
        if (m_made.insert({user, true}).second)
            BenchUnits_MakeFolderTree(m_dir.filePath(user), folders);
        return user;
    }

private:
    QTemporaryDir m_dir;
    std::map<QString, bool> m_made;
};

ManagerContext contextFor(const QString &user) {
    ManagerContext context;
    context.Opening.DataRoot = Data::get().root();
    context.Opening.UserName = user;
    context.Mode = LoadModeEditor;
    return context;
}

// From the files to the dialog shown and painted.
void openDialog(benchmark::State &state, const QString &user, int expectedNodes, int expectedItems) {
    UnitManagerPort port;
    for (auto _ : state) {
        auto dialog = std::make_unique<frmFileHandler>(contextFor(user), port, nullptr);
        dialog->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (dialog->manager().tree().Nodes.size() != expectedNodes ||
            dialog->manager().items().size() != expectedItems ||
            dialog->lvFileList->topLevelItemCount() != expectedItems)
            state.SkipWithError("dialog incomplete");
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_ManagerList(benchmark::State &state) {
    const int units = int(state.range(0));
    openDialog(state, Data::get().listUser(units), 1, units);
}

void BM_ManagerTree(benchmark::State &state) {
    const int folders = int(state.range(0));
    openDialog(state, Data::get().treeUser(folders), folders + 1, 0);
}

// The widgets alone: a shown list (tree) widget refilled from what the unit manager read.
void BM_ManagerListFill(benchmark::State &state) {
    const int units = int(state.range(0));
    UnitManagerPort port;
    UnitManager manager(contextFor(Data::get().listUser(units)), port);
    manager.open();
    QTreeWidget widget;
    widget.setColumnCount(4);
    widget.setRootIsDecorated(false);
    widget.setUniformRowHeights(true);
    widget.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    widget.resize(420, 180);
    widget.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        ManagerList_Fill(&widget, manager);
        QCoreApplication::processEvents();
        if (widget.topLevelItemCount() != units)
            state.SkipWithError("list incomplete");
    }
}

void BM_ManagerTreeFill(benchmark::State &state) {
    const int folders = int(state.range(0));
    UnitManagerPort port;
    UnitManager manager(contextFor(Data::get().treeUser(folders)), port);
    manager.open();
    QTreeWidget widget;
    widget.setHeaderHidden(true);
    widget.resize(190, 250);
    widget.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const QList<QTreeWidgetItem *> items = ManagerTree_Fill(&widget, manager.tree());
        widget.setCurrentItem(items.value(0));
        QCoreApplication::processEvents();
        if (items.size() != folders + 1)
            state.SkipWithError("tree incomplete");
    }
}

BENCHMARK(BM_ManagerList)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_ManagerTree)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_ManagerListFill)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_ManagerTreeFill)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void figures(const BenchResults &results) {
    const double list1k = results.ms("BM_ManagerList/1000");
    const double list5k = results.ms("BM_ManagerList/5000");
    const double tree500 = results.ms("BM_ManagerTree/500");
    const double tree2k = results.ms("BM_ManagerTree/2000");
    const double fill1k = results.ms("BM_ManagerListFill/1000");
    const double fill5k = results.ms("BM_ManagerListFill/5000");
    const double treeFill500 = results.ms("BM_ManagerTreeFill/500");
    const double treeFill2k = results.ms("BM_ManagerTreeFill/2000");
    Bench_Figure("manager_list_5000_ms", list5k, "ms");
    Bench_Figure("manager_list_5000_fill_ms", fill5k, "ms");
    // Growth against the size: 5 (and 4 for the tree) is linear.
    Bench_Figure("manager_list_window_growth_1k_to_5k", Bench_Ratio(list5k, list1k), "x");
    Bench_Figure("manager_list_fill_growth_1k_to_5k", Bench_Ratio(fill5k, fill1k), "x");
    Bench_Figure("manager_tree_2000_ms", tree2k, "ms");
    Bench_Figure("manager_tree_2000_fill_ms", treeFill2k, "ms");
    Bench_Figure("manager_tree_window_growth_500_to_2000", Bench_Ratio(tree2k, tree500), "x");
    Bench_Figure("manager_tree_fill_growth_500_to_2000", Bench_Ratio(treeFill2k, treeFill500), "x");
}

} // namespace

int main(int argc, char **argv) { return Bench_WindowMain(argc, argv, figures); }
