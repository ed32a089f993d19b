// Building the question list of 1,000, 10,000 and 100,000 entries in each order: fixed,
// random, and random with the sub entries following their main entry. The units have main
// entries with 0 to 3 sub entries, a few empty rows among them, and texts of realistic
// lengths.

#include "BenchFigures.h"

#include "trainer/study/StudyQuestions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace {

QString word(std::mt19937 &g, int lo, int hi) {
    static const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyzäöüéß ";
    const int length = std::uniform_int_distribution<int>(lo, hi)(g);
    QString s(length, Qt::Uninitialized);
    std::uniform_int_distribution<int> pick(0, int(std::size(letters)) - 2);
    for (int i = 0; i < length; ++i)
        s[i] = QChar(letters[pick(g)]);
    return s;
}

// A unit whose question list holds exactly entries entries.
VocTable makeTable(int entries) {
    std::mt19937 g(entries);
    VocTable t;
    int made = 0;
    while (made < entries) {
        MainVoc m;
        if (g() % 50 != 0) { // now and then an empty row
            m.Foreign = word(g, 6, 18);
            m.Native = word(g, 8, 28);
            if (g() % 10 < 6)
                m.Pronunciation = word(g, 5, 11);
            if (g() % 10 < 3)
                m.Annotation = word(g, 8, 20);
            ++made;
        }
        const int subs = std::min<int>(int(g() % 4), entries - made);
        for (int k = 0; k < subs; ++k) {
            m.Subs.append(SubVoc{word(g, 10, 22), word(g, 12, 24), {}, {}});
            ++made;
        }
        m.Subs.append(SubVoc{}); // an empty slot, as the editor leaves them
        t.append(m);
    }
    return t;
}

const VocTable &table(int entries) {
    static std::map<int, VocTable> tables;
    auto it = tables.find(entries);
    if (it == tables.end())
        it = tables.emplace(entries, makeTable(entries)).first;
    return it->second;
}

void run(benchmark::State &state, int order, bool follow) {
    const VocTable &t = table(int(state.range(0)));
    StudyRandom_System random(12345);
    for (auto _ : state) {
        StudyQuestionList list = Study_ConvertVocs(t, order, follow, Direction_ForeignToNative, random);
        benchmark::DoNotOptimize(&list);
        if (list.size() != state.range(0))
            state.SkipWithError("wrong number of entries");
    }
}

void BM_QuestionsFixed(benchmark::State &state) { run(state, VocOrder_Fixed, false); }
void BM_QuestionsRandom(benchmark::State &state) { run(state, VocOrder_Random, false); }
void BM_QuestionsRandomFollow(benchmark::State &state) { run(state, VocOrder_Random, true); }

// For comparison: one plain pass over the same table that only counts the non-empty
// entries. It shows what the memory hierarchy alone adds from 10,000 to 100,000 entries
// (the small tables stay in the processor's cache, the large ones do not).
void BM_TableScan(benchmark::State &state) {
    const VocTable &t = table(int(state.range(0)));
    for (auto _ : state) {
        qsizetype count = 0;
        for (const MainVoc &m : t) {
            count += m.isEmpty() ? 0 : 1;
            for (const SubVoc &s : m.Subs)
                count += s.isEmpty() ? 0 : 1;
        }
        benchmark::DoNotOptimize(count);
    }
}

#define QUESTIONS_BENCH(name)                                                                                          \
    BENCHMARK(name)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
QUESTIONS_BENCH(BM_QuestionsFixed);
QUESTIONS_BENCH(BM_QuestionsRandom);
QUESTIONS_BENCH(BM_QuestionsRandomFollow);
QUESTIONS_BENCH(BM_TableScan);

} // namespace

int main(int argc, char **argv) {
    const auto figures = [](const BenchResults &results) {
        double slowest = 0, growth = 0;
        for (const char *name : {"BM_QuestionsFixed", "BM_QuestionsRandom", "BM_QuestionsRandomFollow"}) {
            const double t100k = results.ms(std::string(name) + "/100000");
            const double t10k = results.ms(std::string(name) + "/10000");
            if (std::isnan(t100k) || std::isnan(t10k)) {
                slowest = growth = std::nan("");
                break;
            }
            slowest = std::max(slowest, t100k);
            growth = std::max(growth, Bench_Ratio(t100k, t10k));
        }
        Bench_Figure("questions_100k_ms", slowest, "ms", 2);
        // The largest growth of any order from 10,000 to 100,000 entries; n log n gives
        // about 12.5, a quadratic order about 100.
        Bench_Figure("questions_growth_10k_to_100k", growth, "x", 2);
        const double scan10k = results.ms("BM_TableScan/10000");
        Bench_Figure("questions_scan_growth_10k_to_100k",
                     Bench_Ratio(results.ms("BM_TableScan/100000"), scan10k), "x", 2);
    };
    return Bench_Main(argc, argv, figures);
}
