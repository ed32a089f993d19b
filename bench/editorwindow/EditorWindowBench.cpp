// Opening a unit of 10,000 and 100,000 main entries (two sub entries each) on the editor
// page of the main window, under the offscreen platform: the unit is read from its file
// through the path the recent files and the unit manager take, put into the editor's
// document, and the window is laid out and painted with the main list showing it.

#include "BenchFigures.h"

#include "shared/settings/MemorySettingsStore.h"
#include "shared/settings/UserSettings.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/FRMMain.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/units/UnitStore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr int kSizes[] = {10000, 100000};

// Texts of realistic lengths built from syllables, as the unit benchmarks use.
class Words {
public:
    QString text(int lo, int hi) {
        const int length = std::uniform_int_distribution<int>(lo, hi)(m_random);
        QString out;
        out.reserve(length + 4);
        while (out.size() < length) {
            if (!out.isEmpty() && chance(18))
                out += u' ';
            out += QString::fromUtf8(kSyllables[std::uniform_int_distribution<size_t>(0, kCount - 1)(m_random)]);
        }
        out.truncate(length);
        return out;
    }
    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(m_random) < percent; }

private:
    static constexpr const char *kSyllables[] = {"ka", "te", "ri", "mon", "sa", "lé", "vo", "ün", "ß",  "an",
                                                 "chi", "o", "pla", "gu", "è", "str", "ne", "ä",  "ion", "ver"};
    static constexpr size_t kCount = sizeof(kSyllables) / sizeof(kSyllables[0]);
    std::mt19937 m_random{20240611};
};

VocTable makeTable(int mains) {
    Words words;
    VocTable table;
    table.reserve(mains);
    for (int r = 0; r < mains; ++r) {
        MainVoc m;
        m.Foreign = words.text(6, 18);
        m.Native = words.text(8, 28);
        if (words.chance(60))
            m.Pronunciation = words.text(5, 11);
        if (words.chance(30))
            m.Annotation = words.text(8, 20);
        for (int k = 0; k < 2; ++k)
            m.Subs.append(SubVoc{words.text(10, 22), words.text(12, 24), QString(), QString()});
        table.append(m);
    }
    return table;
}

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
            const UnitInfo info{QStringLiteral("Benchmark unit"), QStringLiteral("First line\nSecond line"),
                                QStringLiteral("11.06.2024"), QStringLiteral("00.00.0000")};
            if (!UnitStore_Save(path, makeTable(mains), info).ok)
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
    EditorGrid *grid = main.editorPage()->grid(0);
    for (auto _ : state) {
        if (!main.Editor_OpenFile(path))
            state.SkipWithError("open failed");
        // Layout and painting of the page with the unit in its lists.
        QCoreApplication::processEvents();
        main.repaint();
        benchmark::DoNotOptimize(grid->model()->rowCount());
        state.PauseTiming();
        main.Editor_Close(false); // freeing the unit is not part of opening it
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

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Bench_Main(argc, argv, figures);
}
