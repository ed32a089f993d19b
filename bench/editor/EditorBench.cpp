// Opening a unit of 10,000 and 100,000 main entries (two sub entries each) in the editor:
// the unit is loaded from its file, handed to the editor's controller and document, and
// the rows a list shows first (with their headings) are read through the table model, as
// a view does when it appears. The window's part is measured elsewhere.

#include "BenchFigures.h"
#include "BenchUnits.h"

#include "trainer/manager/UnitOpening.h"
#include "trainer/ui/editor/EditorController.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr int kSizes[] = {10000, 100000};
constexpr int kVisibleRows = 40;

class Files {
public:
    static Files &get() {
        static Files files;
        return files;
    }
    QString unit(int mains) const { return m_paths.at(mains); }
    QString root() const { return m_dir.path(); }
    // The learner whose folder holds the units: the editor opens only a learner's own units.
    static QString learner() { return QStringLiteral("bench"); }

private:
    Files() {
        QDir(m_dir.path()).mkdir(learner());
        for (int mains : kSizes) {
            const QString path = m_dir.filePath(learner() + QStringLiteral("/unit-%1.lxu").arg(mains));
            const UnitInfo info = BenchUnits_MakeInfo();
            if (!UnitStore_Save(path, BenchUnits_MakeTable(mains), info).ok) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                std::exit(1);
            }
            m_paths[mains] = path;
        }
    }
    QTemporaryDir m_dir;
    std::map<int, QString> m_paths;
};

class QuietPort : public EditorPort {
public:
    void beep() override {}
    MessageAnswer ask(int, MessageIcon, MessageButtons) override { return MessageAnswer::Ok; }
};

// The loader hands the unit to the editor as the main window does.
class EditorOpeningPort : public UnitOpeningPort {
public:
    EditorOpeningPort(EditorController &editor, const EditorState &state) : m_editor(editor), m_state(state) {}
    void editor_New() override { m_editor.Editor_New(true); }
    void editor_ShowUnit(const VocTable &table) override {
        m_editor.Editor_Open(table, m_state.Info, m_state.FileName, true);
    }

private:
    EditorController &m_editor;
    const EditorState &m_state;
};

void BM_EditorModelOpen(benchmark::State &state) {
    const QString path = Files::get().unit(int(state.range(0)));
    EditorState editorState;
    QuietPort port;
    EditorController editor(editorState, port);
    EditorOpeningPort opening(editor, editorState);
    UnitOpeningContext context;
    context.DataRoot = Files::get().root();
    context.UserName = Files::learner();
    context.Editor = &editorState;
    for (auto _ : state) {
        if (!Files_LoadUnitForEditor(path, context, opening)) {
            state.SkipWithError("open failed");
            break;
        }
        EditorListModel *model = editor.doc().model(EditorMainList);
        qsizetype shown = model->rowCount();
        for (int c = 0; c < kEditorColumns; ++c)
            shown += model->headerData(c, Qt::Horizontal).toString().size();
        for (int r = 0; r < kVisibleRows; ++r) {
            shown += model->headerData(r, Qt::Vertical).toString().size();
            for (int c = 0; c < kEditorColumns; ++c)
                shown += model->data(model->index(r, c)).toString().size();
        }
        EditorListModel *subs = editor.doc().model(EditorSubList);
        for (int r = 0; r < subs->rowCount(); ++r)
            shown += subs->data(subs->index(r, 0)).toString().size();
        benchmark::DoNotOptimize(shown);
        state.PauseTiming();
        editor.Editor_New(true); // freeing the unit is not part of opening it
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EditorModelOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void figures(const BenchResults &results) {
    Bench_Figure("editor_model_open_100k_ms", results.ms("BM_EditorModelOpen/100000"), "ms");
}

} // namespace

int main(int argc, char **argv) {
    return Bench_Main(argc, argv, figures);
}
