// Judging answers: building the accepted forms of an answer and judging a typed input
// against them, for a typical answer of five meanings and for pathological texts of 16 KB
// and 64 KB full of commas, brackets that protect them and brackets never closed. The
// growth from 16 KB to 64 KB shows whether the work is linear (about 4 x).

#include "BenchFigures.h"

#include "trainer/study/AnswerCheck.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

const QString kTypicalAnswer = QStringLiteral("to take (sth, sb) away, to remove, wegnehmen, entfernen, beseitigen");
const QString kTypicalInput = QStringLiteral("take  away, remove, entfernen, beseitigen");

// An answer of about size characters: meanings with "to ", with bracketed parts holding
// commas, with brackets before the word and in the middle, and empty meanings between them.
QString pathologicalAnswer(qsizetype size) {
    QString out;
    out.reserve(size + 64);
    for (int k = 0; out.size() < size; ++k) {
        const QString w = QStringLiteral("w") + QString::number(k);
        switch (k % 4) {
        case 0:
            out += QStringLiteral("to ") + w + QStringLiteral(" (sb, sth, sw)");
            break;
        case 1:
            out += QStringLiteral("(sich, uns) ") + w;
            break;
        case 2:
            out += w + QStringLiteral(" (a, b) c");
            break;
        default:
            out += w + QStringLiteral(" , ,");
            break;
        }
        out += QStringLiteral(", ");
    }
    return out;
}

// An input of about size characters: the first half gives the meanings in their short
// forms, mixed with unclosed brackets and wrong pieces; the second half is one long
// bracket full of commas, closed only at the very end.
QString pathologicalInput(qsizetype size) {
    QString out;
    out.reserve(size + 64);
    for (int k = 0; out.size() < size / 2; ++k) {
        const QString w = QStringLiteral("w") + QString::number(k);
        switch (k % 4) {
        case 0:
            out += w + QStringLiteral(" (sb, sth, sw)");
            break;
        case 1:
            out += w;
            break;
        case 2:
            out += w + QStringLiteral("  c, (x, y");
            break;
        default:
            out += w + QStringLiteral(", , wrong") + QString::number(k);
            break;
        }
        out += QStringLiteral(", ");
    }
    out += u'(';
    while (out.size() < size - 1)
        out += QStringLiteral("q, ");
    out += u')';
    return out;
}

constexpr AnswerOptions kBoth{true, true};

void BM_JudgeTypical(benchmark::State &state) {
    for (auto _ : state) {
        const QList<AnswerForm> forms = Study_AnwserFormsGetAll(kTypicalAnswer, kBoth);
        AnswerJudgement judgement = Study_CheckInput(kTypicalInput, forms, MeaningsRequirement::percentage(80));
        benchmark::DoNotOptimize(judgement);
    }
}

void BM_JudgePathological(benchmark::State &state) {
    const qsizetype size = state.range(0);
    const QString answer = pathologicalAnswer(size);
    const QString input = pathologicalInput(size);
    for (auto _ : state) {
        const QList<AnswerForm> forms = Study_AnwserFormsGetAll(answer, kBoth);
        AnswerJudgement judgement = Study_CheckInput(input, forms, MeaningsRequirement::all());
        benchmark::DoNotOptimize(judgement);
    }
}

} // namespace

BENCHMARK(BM_JudgeTypical)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_JudgePathological)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

int main(int argc, char **argv) {
    return Bench_Main(argc, argv, [](const BenchResults &results) {
        const double k16 = results.ms("BM_JudgePathological/16384");
        const double k64 = results.ms("BM_JudgePathological/65536");
        Bench_Figure("judge_typical_us", results.ms("BM_JudgeTypical") * 1000.0, "us", 2);
        Bench_Figure("judge_64k_ms", k64, "ms", 2);
        Bench_Figure("judge_growth_16k_to_64k", Bench_Ratio(k64, k16), "x", 2);
    });
}
