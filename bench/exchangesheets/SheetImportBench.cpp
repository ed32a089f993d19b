// Reading a spreadsheet file of 10,000 and 100,000 rows of four columns and importing all
// its rows into a table of main entries, for CSV, xlsx (shared strings, as spreadsheet
// programs write them) and ods files. The peak memory of one xlsx import is measured in
// a fresh process that does nothing else.

#include "BenchFigures.h"
#include "BenchPeak.h"

#include "support/TestFiles.h"
#include "support/ZipFiles.h"
#include "trainer/exchange/SheetImport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

enum Format { Csv, Xlsx, Ods };

QByteArray word(int row, int column) {
    static const char *const stems[] = {"house", "Haus", "haUs", "noun"};
    return QByteArray(stems[column]) + QByteArray::number(row);
}

QByteArray csvFile(int rows) {
    QByteArray text;
    for (int r = 1; r <= rows; ++r)
        text += word(r, 0) + ';' + word(r, 1) + ";\"" + word(r, 2) + "\";" + word(r, 3) + "\r\n";
    return text;
}

QByteArray xlsxFile(int rows) {
    QByteArray strings = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    QByteArray sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    int index = 0;
    for (int r = 1; r <= rows; ++r) {
        const QByteArray number = QByteArray::number(r);
        sheet += "<row r=\"" + number + "\">";
        for (int c = 0; c < 4; ++c) {
            strings += "<si><t>" + word(r, c) + "</t></si>";
            sheet += "<c r=\"" + QByteArray(1, char('A' + c)) + number + "\" t=\"s\"><v>" +
                     QByteArray::number(index++) + "</v></c>";
        }
        sheet += "</row>";
    }
    return makeZip({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"Sheet1\" sheetId=\"1\"/></sheets></workbook>"},
                    {"xl/sharedStrings.xml", strings + "</sst>"},
                    {"xl/worksheets/sheet1.xml", sheet + "</sheetData></worksheet>"}});
}

QByteArray odsFile(int rows) {
    QByteArray content =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"Sheet1\">";
    for (int r = 1; r <= rows; ++r) {
        content += "<table:table-row>";
        for (int c = 0; c < 4; ++c)
            content += "<table:table-cell office:value-type=\"string\"><text:p>" + word(r, c) + "</text:p></table:table-cell>";
        content += "</table:table-row>";
    }
    content += "<table:table-row table:number-rows-repeated=\"1048476\"><table:table-cell "
               "table:number-columns-repeated=\"1024\"/></table:table-row>";
    return makeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                    {"content.xml", content + "</table:table></office:spreadsheet></office:body></office:document-content>"}});
}

// The generated files, made once per process.
class Files {
public:
    static Files &get() {
        static Files files;
        return files;
    }
    QString path(Format format, int rows) {
        const QString name = QStringLiteral("sheet-%1.%2").arg(rows).arg(format == Csv ? "csv" : format == Xlsx ? "xlsx" : "ods");
        const QString path = m_dir.filePath(name);
        if (!m_made.count(name.toStdString())) {
            writeBytes(path, format == Csv ? csvFile(rows) : format == Xlsx ? xlsxFile(rows) : odsFile(rows));
            m_made[name.toStdString()] = true;
        }
        return path;
    }

private:
    QTemporaryDir m_dir;
    std::map<std::string, bool> m_made;
};

// What the import does with a file: read it whole, then every row that holds something.
int importAll(const QString &path) {
    const SheetBookSource source(SheetFile_Read(path));
    if (!source.book().ok() || source.sheetNames().isEmpty())
        return -1;
    const SheetImportResult result =
        SheetImport_Read(source, SheetImport_WholeSheet(source, source.sheetNames().first()));
    return result.rows;
}

void importBench(benchmark::State &state, Format format) {
    const int rows = int(state.range(0));
    const QString path = Files::get().path(format, rows);
    for (auto _ : state) {
        if (importAll(path) != rows)
            state.SkipWithError("import failed");
    }
}

void BM_ImportCsv(benchmark::State &state) { importBench(state, Csv); }
void BM_ImportXlsx(benchmark::State &state) { importBench(state, Xlsx); }
void BM_ImportOds(benchmark::State &state) { importBench(state, Ods); }

BENCHMARK(BM_ImportCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_ImportXlsx)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_ImportOds)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// The mode of the fresh process: imports the file once and prints what the import added
// to the peak.
int peakImport(const char *path) {
    const long long before = Bench_PeakResidentBytes();
    const bool ok = importAll(QString::fromLocal8Bit(path)) > 0;
    const long long after = Bench_PeakResidentBytes();
    if (!ok || before < 0 || after < 0)
        return 1;
    std::printf("%lld\n", after - before);
    return 0;
}

// Starts this program again in its peak mode; the bytes the import added, or -1.
long long importPeakInFreshProcess(const QString &path) {
    return Bench_NumberOfFreshRun("bench_exchangesheets", "--peak-import=" + path.toStdString());
}

void figures(const BenchResults &results) {
    for (const auto &[name, figure] : {std::pair{"BM_ImportCsv", "import_csv"}, std::pair{"BM_ImportXlsx", "import_xlsx"},
                                       std::pair{"BM_ImportOds", "import_ods"}}) {
        const double large = results.ms(std::string(name) + "/100000");
        Bench_Figure(std::string(figure) + "_100k_ms", large, "ms");
        Bench_Figure(std::string(figure) + "_growth_10k_to_100k",
                     Bench_Ratio(large, results.ms(std::string(name) + "/10000")), "x");
    }
    const long long peak = importPeakInFreshProcess(Files::get().path(Xlsx, 100000));
    Bench_Figure("import_xlsx_100k_peak_mb", peak < 0 ? std::nan("") : double(peak) / 1e6, "mb");
}

} // namespace

int main(int argc, char **argv) {
    constexpr const char kPeak[] = "--peak-import=";
    if (argc == 2 && std::strncmp(argv[1], kPeak, sizeof kPeak - 1) == 0)
        return peakImport(argv[1] + sizeof kPeak - 1);
    return Bench_Main(argc, argv, figures);
}
