// Opening a unit of 10,000 and 100,000 main entries (two sub entries each) in the editor:
// the unit is loaded from its file, handed to the editor's controller and document, and
// the rows a list shows first (with their headings) are read through the table model, as
// a view does when it appears. The window's part is measured elsewhere.

#include "BenchFigures.h"

#include "trainer/ui/editor/EditorController.h"
#include "trainer/units/UnitStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace {

constexpr int kSizes[] = {10000, 100000};
constexpr int kVisibleRows = 40;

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

class Files {
public:
    static Files &get() {
        static Files files;
        return files;
    }
    QString unit(int mains) const { return m_paths.at(mains); }
    QString root() const { return m_dir.path(); }

private:
    Files() {
        for (int mains : kSizes) {
            const QString path = m_dir.filePath(QStringLiteral("unit-%1.lxu").arg(mains));
            const UnitInfo info{QStringLiteral("Benchmark unit"), QStringLiteral("First line\nSecond line"),
                                QStringLiteral("11.06.2024"), QStringLiteral("00.00.0000")};
            if (!UnitStore_Save(path, makeTable(mains), info).ok) {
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

void BM_EditorModelOpen(benchmark::State &state) {
    const QString path = Files::get().unit(int(state.range(0)));
    EditorState editorState;
    QuietPort port;
    EditorController editor(editorState, port);
    for (auto _ : state) {
        if (!editor.Editor_OpenLoaded(UnitStore_Load(path), path, Files::get().root(), nullptr, true))
            state.SkipWithError("open failed");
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
