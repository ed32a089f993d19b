// Opening a unit of 10,000 and 100,000 main entries (two sub entries each) on the editor
// page of the main window, under the offscreen platform: the unit is read from its file
// through the path the recent files and the unit manager take, put into the editor's
// document, and the window is laid out and painted with the main list showing it.

#include "BenchWindows.h"
#include "BenchUnits.h"

#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/widgets/FRMMain.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/units/UnitStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int kSizes[] = {10000, 100000};

// A logged-in session with the editor page shown and the units in the user's folder.
class Session {
public:
    // Kept until the program ends: the window must not outlive the application object
    // in a static destructor.
    static Session &get() {
        static Session *session = new Session;
        return *session;
    }
    QString unit(int mains) const { return m_paths.at(mains); }
    FRMMain &main() { return *m_main; }

private:
    Session() : m_trainer(m_store) {
        AppSettings &app = m_trainer.app;
        app.ProgramVersion = QStringLiteral("2.05");
        app.ProgramTitle = QStringLiteral("Lexitor 2.05");
        AppSettings_SetUserBaseDir(app, m_dir.path());
        if (!Settings_CheckUserDirs(app) || !Users_CreateDir(app, QStringLiteral("Bench")))
            fail("cannot make the data root");
        m_trainer.users.append(User_NewRecord(QStringLiteral("Bench"), QString(), false, app.DefaultFont));
        m_trainer.session.CurrentUser = 1;
        const QString folder = app.DataRoot + QStringLiteral("/Bench/");
        for (int mains : kSizes) {
            const QString path = folder + QStringLiteral("unit-%1.lxu").arg(mains);
            const UnitInfo info = BenchUnits_MakeInfo();
            if (!UnitStore_Save(path, BenchUnits_MakeTable(mains), info).ok)
                fail("cannot write a unit");
            m_paths[mains] = path;
        }
        m_main = std::make_unique<FRMMain>(m_trainer);
        m_main->show();
        m_main->Mode_Switch(1);
        QCoreApplication::processEvents();
    }
    [[noreturn]] static void fail(const char *what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

    QTemporaryDir m_dir;
    MemorySettingsStore m_store;
    Trainer m_trainer;
    std::map<int, QString> m_paths;
    std::unique_ptr<FRMMain> m_main;
};

void BM_EditorWindowOpen(benchmark::State &state) {
    Session &session = Session::get();
    const QString path = session.unit(int(state.range(0)));
    FRMMain &main = session.main();
    EditorGrid *grid = main.editorFrame()->editorPage()->grid(0);
    for (auto _ : state) {
        if (!main.editorFrame()->Editor_OpenFile(path))
            state.SkipWithError("open failed");
        // Layout and painting of the page with the unit in its lists.
        QCoreApplication::processEvents();
        main.repaint();
        benchmark::DoNotOptimize(grid->model()->rowCount());
        state.PauseTiming();
        main.editorFrame()->Editor_Close(false); // freeing the unit is not part of opening it
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EditorWindowOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void figures(const BenchResults &results) {
    const double small = results.ms("BM_EditorWindowOpen/10000");
    const double large = results.ms("BM_EditorWindowOpen/100000");
    Bench_Figure("editor_open_100k_ms", large, "ms");
    Bench_Figure("editor_open_growth_10k_to_100k", large / small, "x", 2);
}

} // namespace

int main(int argc, char **argv) { return Bench_WindowMain(argc, argv, figures); }
