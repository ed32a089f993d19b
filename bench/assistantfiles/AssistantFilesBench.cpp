// The Assistant's file dialog on a folder of 5,000 word lists (and 1,000, for the growth):
// the folder chosen and its list filled and painted, and Files_LoadList alone.

#include "BenchWindows.h"

#include "assistant/files/FileListing.h"
#include "assistant/files/widgets/frmFileHandler.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// A learner's folder with an empty folder and a folder of N word lists per size.
class Data {
public:
    static Data &get() {
        static Data data;
        return data;
    }
    QString userDir() const { return m_dir.filePath(QStringLiteral("Lexitor/bench")); }
    QString emptyFolder() {
        const QString folder = userDir() + QStringLiteral("/empty");
        QDir().mkpath(folder);
        return folder;
    }
    QString folder(int files) {
        const QString folder = userDir() + QStringLiteral("/lists%1").arg(files);
        if (m_made.insert({files, true}).second) {
            QDir().mkpath(folder);
            for (int i = 0; i < files; ++i) {
                QFile file(folder + QStringLiteral("/list %1.lxa").arg(i, 5, 10, QLatin1Char('0')));
                if (file.open(QIODevice::WriteOnly))
                    file.write("\"1.00\"\r\n");
            }
            // Files of other types in the same folder are passed over.
            for (int i = 0; i < files / 10; ++i) {
                QFile file(folder + QStringLiteral("/unit %1.lxu").arg(i));
                if (file.open(QIODevice::WriteOnly))
                    file.write("x");
            }
        }
        return folder;
    }

private:
    QTemporaryDir m_dir;
    std::map<int, bool> m_made;
};

void BM_DialogList(benchmark::State &state) {
    const int files = int(state.range(0));
    const QString folder = Data::get().folder(files);
    FileDialogRequest request;
    request.Purpose = PurposeLoadWordList;
    request.UserDir = Data::get().userDir();
    request.CurrentFolder = Data::get().emptyFolder();
    request.DataRoot = QFileInfo(request.UserDir).path();
    AssistantFiles::frmFileHandler dialog(request);
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        dialog.folderChosen(request.CurrentFolder);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        dialog.folderChosen(folder);
        dialog.repaint();
        QCoreApplication::processEvents();
        if (dialog.fileList()->model()->rowCount() != files)
            state.SkipWithError("list incomplete");
    }
}

void BM_FilesLoadList(benchmark::State &state) {
    const int files = int(state.range(0));
    const QString folder = Data::get().folder(files);
    for (auto _ : state) {
        const QList<FileListEntry> entries = Files_LoadList(folder, QStringLiteral("*.lxa"), 1);
        if (entries.size() != files)
            state.SkipWithError("listing incomplete");
        benchmark::DoNotOptimize(entries);
    }
}

BENCHMARK(BM_DialogList)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_FilesLoadList)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void figures(const BenchResults &results) {
    const double list1k = results.ms("BM_DialogList/1000");
    const double list5k = results.ms("BM_DialogList/5000");
    Bench_Figure("assistant_dialog_list_5000_ms", list5k, "ms");
    Bench_Figure("assistant_dialog_files_5000_ms", results.ms("BM_FilesLoadList/5000"), "ms");
    // Growth against the size: 5 is linear.
    Bench_Figure("assistant_dialog_list_growth_1k_to_5k", Bench_Ratio(list5k, list1k), "x");
}

} // namespace

int main(int argc, char **argv) { return Bench_WindowMain(argc, argv, figures); }
