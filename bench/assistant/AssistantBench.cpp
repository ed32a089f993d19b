// The Assistant's start with 20 learners in the settings file: the single-instance lock and
// its channel, the start-up checks with the settings and the language pack read, the main
// window built and shown with its tray (offscreen has no tray, so the window keeps its
// task-bar entry), up to the window drawn and ready for the login.

#include "BenchWindows.h"

#include "assistant/shell/widgets/AssistantProgram.h"
#include "assistant/shell/widgets/frmMain.h"
#include "support/AssistantData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Lets the window system show and draw the window.
bool shownAndDrawn(QWidget *window) {
    QElapsedTimer clock;
    clock.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return window->windowHandle() && window->windowHandle()->isExposed();
}

void BM_AssistantStart(benchmark::State &state) {
    AssistantData data(int(state.range(0)));
    AssistantStartOptions options;
    options.ownDir = data.programDir();
    options.lockFolder = data.lockFolder();
    options.instanceName = QStringLiteral("lexitor-assistant-bench");
    options.trayLookMs = 0;
    for (auto _ : state) {
        IniSettingsStore store(data.settingsFile());
        auto program = std::make_unique<AssistantProgram>(store);
        if (!program->Start(options)) {
            state.SkipWithError("the Assistant did not start");
            break;
        }
        frmMain *window = program->mainWindow();
        if (!shownAndDrawn(window)) {
            state.SkipWithError("the window was not shown");
            break;
        }
        state.PauseTiming();
        program.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AssistantStart)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(5);

void figures(const BenchResults &results) {
    Bench_Figure("assistant_start_ms", results.ms("BM_AssistantStart/20"), "ms");
}

} // namespace

int main(int argc, char **argv) { return Bench_WindowMain(argc, argv, figures); }
