// A word list of 10,000 entries loaded and saved as at a login and at every save, and
// auto-insert's filter over 100,000 clipboard texts of mixed kinds (words, phrases, web
// addresses, figures, long texts, accented letters), as the clipboard watch runs it on
// every copy.

#include "BenchFigures.h"

#include "assistant/collector/AutoInsertFilter.h"
#include "assistant/collector/WordListFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

WordList sampleList(int count) {
    QList<WordEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries.append(WordEntry{QStringLiteral("la conjugaison irrégulière %1").arg(i),
                                 QStringLiteral("die unregelmäßige Konjugation %1").arg(i),
                                 i % 2 ? QString() : QStringLiteral("[ko-schü-gä-so]"),
                                 QStringLiteral("aus dem Artikel über Verben, Seite %1").arg(i % 300)});
    return WordList(entries);
}

struct FileFixture {
    QTemporaryDir temp;
    QString path = temp.filePath(QStringLiteral("words.lxa"));
    WordList list = sampleList(10000);
    FileFixture() { WordListFile_Write(path, list); }
};

FileFixture &fileFixture() {
    static FileFixture fixture;
    return fixture;
}

void BM_WordListLoad(benchmark::State &state) {
    FileFixture &f = fileFixture();
    for (auto _ : state) {
        const WordListLoadResult load = File_LoadLXA(f.path);
        if (load.status != WordListLoadStatus::Ok || load.list.slotCount() != 10000)
            state.SkipWithError("word list not read");
        benchmark::DoNotOptimize(load);
    }
}

void BM_WordListSave(benchmark::State &state) {
    FileFixture &f = fileFixture();
    for (auto _ : state) {
        if (WordListFile_Write(f.path, f.list).status != WordListSaveStatus::Ok)
            state.SkipWithError("word list not saved");
    }
}

QStringList clipboardTexts(int count) {
    const QStringList kinds{QStringLiteral("maison"),
                            QStringLiteral("  la maison de campagne "),
                            QStringLiteral("https://www.example.org/article?id=42"),
                            QStringLiteral("route 66 et 1984"),
                            QStringLiteral("e\u0301le\u0300ve"),
                            QStringLiteral("hello\r\nworld"),
                            QString(340, u'a'),
                            QString(2000, u'b')};
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts.append(kinds[i % kinds.size()] + QString::number(i % 7));
    return texts;
}

void BM_ClipFilter(benchmark::State &state) {
    static const QStringList texts = clipboardTexts(100000);
    AutoInsertFilter filter;
    filter.AutoInsertType = 1;
    filter.UseMaxWordCount = 1;
    filter.MaxWordCount = 5;
    filter.IgnoreFigures = 1;
    filter.IgnoreURLs = 1;
    for (auto _ : state) {
        int taken = 0;
        for (const QString &text : texts)
            taken += AutoInsert_TextValid(text, filter) ? 1 : 0;
        benchmark::DoNotOptimize(taken);
    }
}

BENCHMARK(BM_WordListLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_WordListSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_ClipFilter)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

} // namespace

int main(int argc, char **argv) {
    return Bench_Main(argc, argv, [](const BenchResults &results) {
        Bench_Figure("wordlist_load_10k_ms", results.ms("BM_WordListLoad"), "ms", 2);
        Bench_Figure("wordlist_save_10k_ms", results.ms("BM_WordListSave"), "ms", 2);
        // Per text: the run's time over its 100,000 texts.
        Bench_Figure("clip_filter_us", results.ms("BM_ClipFilter") * 1000.0 / 100000.0, "us", 3);
    });
}
