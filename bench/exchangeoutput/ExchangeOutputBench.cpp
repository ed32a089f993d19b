// The web page of a large unit written as the export dialog writes it (template filled,
// every text escaped, the file replaced atomically), and a long list printed into a PDF
// file as the print dialog prints it (laid out, painted with real fonts, written whole).

#include "BenchFigures.h"
#include "BenchUnits.h"
#include "BenchWindows.h"

#include "trainer/exchange/HtmlExport.h"
#include "trainer/exchange/PrintLayout.h"
#include "trainer/exchange/widgets/PrintPainter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

QTemporaryDir &outputFolder() {
    static QTemporaryDir folder;
    return folder;
}

// The unit of that many main entries, each with its two sub entries, made once.
const VocTable &unit(int mains) {
    static std::map<int, VocTable> units;
    auto found = units.find(mains);
    if (found == units.end())
        found = units.emplace(mains, BenchUnits_MakeTable(mains)).first;
    return found->second;
}

HtmlPageValues pageValues() {
    HtmlPageValues values;
    values.Title = QStringLiteral("English for beginners");
    values.Date = QStringLiteral("24.12.2026");
    values.UserName = QStringLiteral("Anna");
    values.Hints = QStringLiteral("Learn ten words a day.\nSay them aloud.");
    for (size_t i = 0; i < values.Captions.size(); ++i)
        values.Captions[i] = QStringLiteral("Caption %1").arg(i);
    std::array<FontSetting, 4> fonts;
    fonts.fill(FontSetting{});
    values.Styles = HtmlExport_UserFontStyles(fonts);
    return values;
}

void BM_ExportHtml(benchmark::State &state) {
    const VocTable &table = unit(int(state.range(0)));
    const HtmlPageValues values = pageValues();
    for (auto _ : state) {
        const ExchangeResult result = Export_BeginProcessHTML(outputFolder().path(), QStringLiteral("liste"), false,
                                                              values, table, [](const QString &) { return true; });
        if (result.Outcome != ExchangeOutcome::Written)
            state.SkipWithError("the page was not written");
    }
}
// 10,000 and 100,000 main entries: 30,000 and 300,000 rows of the page.
BENCHMARK(BM_ExportHtml)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// count printed lines: main entries without sub entries.
QList<PrintLine> printLines(int count) {
    VocTable table = BenchUnits_MakeTable(count);
    for (MainVoc &main : table)
        main.Subs = MainVoc_Empty().Subs;
    return Printer_Lines(table, true);
}

void BM_PrintPdf(benchmark::State &state) {
    const QList<PrintLine> lines = printLines(int(state.range(0)));
    const PrintOptions options; // portrait, 50 a page, the learner's fonts
    const PrintPageTexts texts = Print_PageTexts(QStringLiteral("Anna\\English.lxu"), QStringLiteral("Anna"),
                                                 QStringLiteral("24.12.2026"));
    std::array<FontSetting, 4> slotFonts;
    slotFonts.fill(FontSetting{});
    const PrintFonts fonts{FontSetting{}, slotFonts};
    const QString path = outputFolder().filePath(QStringLiteral("liste.pdf"));
    for (auto _ : state) {
        QString error;
        int pages = 0;
        if (!PrintPainter_WritePdf(lines, options, texts, fonts, path, &error, &pages) ||
            pages != (lines.size() + 49) / 50)
            state.SkipWithError("the PDF file was not written");
    }
}
// 20 and 200 pages.
BENCHMARK(BM_PrintPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void figures(const BenchResults &results) {
    const double html = results.ms("BM_ExportHtml/100000");
    Bench_Figure("export_html_100k_ms", html, "ms");
    Bench_Figure("export_html_growth_10k_to_100k", Bench_Ratio(html, results.ms("BM_ExportHtml/10000")), "x");
    const double pdf = results.ms("BM_PrintPdf/10000");
    Bench_Figure("print_pdf_10k_ms", pdf, "ms");
    Bench_Figure("print_pdf_growth_1k_to_10k", Bench_Ratio(pdf, results.ms("BM_PrintPdf/1000")), "x");
}

} // namespace

int main(int argc, char **argv) {
    return Bench_WindowMain(argc, argv, figures);
}
