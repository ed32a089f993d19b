// Searching a unit of 50,000 and 100,000 main entries (two sub entries each) in the editor:
// one search step from the first cell, with whole words and letter case on, for each
// search range, to the match in the last sub entry of the last entry. The step runs
// through the editor's controller as the search window calls it (the write-back before
// the search and the cursor put on the cell found included).

#include "BenchFigures.h"
#include "BenchUnits.h"

#include "trainer/ui/editor/EditorController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

constexpr int kRanges = 5;

class QuietPort : public EditorPort {
public:
    void beep() override {}
    MessageAnswer ask(int, MessageIcon, MessageButtons) override { return MessageAnswer::Ok; }
};

// The unit with the word searched for in every field of its last sub entry, and nowhere
// else (the syllables of the other texts hold no "z" nor "x"). Made once for each size, so
// that every range searches the same unit.
const VocTable &unitWithMatchAtTheEnd(int mains) {
    static std::map<int, VocTable> units;
    auto found = units.find(mains);
    if (found == units.end()) {
        VocTable table = BenchUnits_MakeTable(mains);
        SubVoc &last = table[mains - 1].Subs[1];
        for (QString *field : {&last.Foreign, &last.Native, &last.Pronunciation, &last.Annotation})
            *field += QStringLiteral(" Zyx");
        found = units.emplace(mains, std::move(table)).first;
    }
    return found->second;
}

void BM_Search(benchmark::State &state) {
    const int mains = int(state.range(0));
    const SearchOptions options{QStringLiteral("Zyx"), int(state.range(1)), true, true};
    EditorState editorState;
    QuietPort port;
    EditorController editor(editorState, port);
    editor.Editor_Open(unitWithMatchAtTheEnd(mains), BenchUnits_MakeInfo(), QString(), true);
    for (auto _ : state) {
        editor.Search_Reset();
        if (!editor.Search_Next(options) || editor.cursorRow(EditorMainList) != mains - 1)
            state.SkipWithError("the match in the last entry was not found");
        state.PauseTiming();
        editor.EditorLists_FocusReset(); // back to the first cell
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Search)
    ->ArgsProduct({{50000, 100000}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

std::string name(int mains, int range) {
    return "BM_Search/" + std::to_string(mains) + "/" + std::to_string(range);
}

// The growth is measured between units that both exceed the processor's caches: a small
// unit searched from the cache would make the large one look slower than linear.
void figures(const BenchResults &results) {
    double slowest = 0;
    double growth = 0;
    for (int range = 0; range < kRanges; ++range) {
        const double large = results.ms(name(100000, range));
        const double half = results.ms(name(50000, range));
        slowest = std::max(slowest, large);
        growth = std::max(growth, Bench_Ratio(large, half));
    }
    Bench_Figure("search_100k_ms", slowest, "ms", 2);
    Bench_Figure("search_growth_50k_to_100k", growth, "x", 2);
}

} // namespace

int main(int argc, char **argv) {
    return Bench_Main(argc, argv, figures);
}
