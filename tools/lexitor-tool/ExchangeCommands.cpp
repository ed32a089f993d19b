#include "ExchangeCommands.h"

#include "HelpTexts.h"

#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/AppSettings.h"
#include "shared/text/Numbers.h"
#include "trainer/exchange/HtmlExport.h"
#include "trainer/exchange/PrintLayout.h"
#include "trainer/exchange/SheetImport.h"
#include "trainer/exchange/widgets/PrintPainter.h"
#include "trainer/units/UnitStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

void out(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// A problem, on standard error; returns status.
int fail(int status, const QString &text) {
    const QByteArray bytes = (QStringLiteral("lexitor-tool: ") + text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return status;
}

int usage(const QString &problem) {
    return fail(2, problem + u'\n' + ToolHelp_Usage().trimmed());
}

// The arguments behind a command: its paths first, then options in any order, each at
// most once; value options take the argument behind them.
struct Arguments {
    QStringList paths;
    QHash<QString, QString> values;
    QSet<QString> flags;
    QString problem; // empty when they were read
};

Arguments readArguments(const QStringList &args, int paths, const QStringList &valueOptions,
                        const QStringList &flagOptions) {
    Arguments read;
    if (args.size() < paths) {
        read.problem = QStringLiteral("missing arguments");
        return read;
    }
    read.paths = args.mid(0, paths);
    for (qsizetype i = paths; i < args.size(); ++i) {
        const QString &option = args[i];
        if (read.values.contains(option) || read.flags.contains(option)) {
            read.problem = option + QStringLiteral(" is given twice");
        } else if (flagOptions.contains(option)) {
            read.flags.insert(option);
        } else if (valueOptions.contains(option) && i + 1 < args.size()) {
            read.values.insert(option, args[++i]);
        } else {
            read.problem = valueOptions.contains(option) ? option + QStringLiteral(" needs a value")
                                                         : QStringLiteral("unknown argument ") + option;
        }
        if (!read.problem.isEmpty())
            return read;
    }
    return read;
}

// The language pack of the build or the installation; false when it cannot be read.
bool loadPack(bool german) {
    const QString path = ProgramDir_Locate() + (german ? QStringLiteral("/german.lng") : QStringLiteral("/english.lng"));
    if (!QFileInfo(path).isFile())
        return false;
    return LanguagePack_Load(path).ok;
}

int packMissing() {
    return fail(1, QStringLiteral("the language pack cannot be read beside the program"));
}

// The program's fonts, which a learner has before choosing others.
std::array<FontSetting, 4> programFonts() {
    std::array<FontSetting, 4> fonts;
    fonts.fill(FontSetting{});
    return fonts;
}

std::optional<UnitLoadResult> loadUnit(const QString &path) {
    UnitLoadResult unit = UnitStore_Load(path);
    if (unit.status != UnitLoadStatus::Ok) {
        fail(1, path + QStringLiteral(": the unit cannot be read") +
                    (unit.message.isEmpty() ? QString() : QStringLiteral(": ") + unit.message));
        return std::nullopt;
    }
    return unit;
}

QString todayText() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

int exportHtml(const QStringList &args) {
    const Arguments a = readArguments(
        args, 2,
        {QStringLiteral("--lang"), QStringLiteral("--title"), QStringLiteral("--hints"), QStringLiteral("--user"),
         QStringLiteral("--font"), QStringLiteral("--size"), QStringLiteral("--color")},
        {});
    if (!a.problem.isEmpty())
        return usage(a.problem);
    const QString lang = a.values.value(QStringLiteral("--lang"), QStringLiteral("en"));
    if (lang != QLatin1String("de") && lang != QLatin1String("en"))
        return usage(QStringLiteral("--lang takes de or en"));
    const int fontOptions = int(a.values.contains(QStringLiteral("--font"))) +
                            int(a.values.contains(QStringLiteral("--size"))) +
                            int(a.values.contains(QStringLiteral("--color")));
    if (fontOptions != 0 && fontOptions != 3)
        return usage(QStringLiteral("--font, --size and --color go together"));
    const bool german = lang == QLatin1String("de");
    if (!loadPack(german))
        return packMissing();
    const std::optional<UnitLoadResult> unit = loadUnit(a.paths[0]);
    if (!unit)
        return 1;

    HtmlPageValues values;
    values.Title = a.values.value(QStringLiteral("--title"), unit->info.Description.left(100));
    values.Date = todayText();
    values.UserName = a.values.value(QStringLiteral("--user"));
    values.Hints = a.values.value(QStringLiteral("--hints"), unit->info.Intro);
    values.Captions = HtmlExport_Captions();
    if (fontOptions == 3) {
        const std::optional<ColumnStyles> styles =
            HtmlExport_CustomStyles(a.values.value(QStringLiteral("--font")), a.values.value(QStringLiteral("--size")),
                                    a.values.value(QStringLiteral("--color")));
        if (!styles)
            return usage(QStringLiteral("the colour is # and six hexadecimal digits, the size a whole number from 1 to 99"));
        values.Styles = *styles;
    } else {
        values.Styles = HtmlExport_UserFontStyles(programFonts());
    }
    const QFileInfo target(a.paths[1]);
    const ExchangeResult result = Export_BeginProcessHTML(target.absolutePath(), target.fileName(), german, values,
                                                          unit->table, [](const QString &) { return true; });
    switch (result.Outcome) {
    case ExchangeOutcome::Written:
        out(QStringLiteral("written: ") + result.Path + u'\n');
        return 0;
    case ExchangeOutcome::InvalidName:
        return fail(1, a.paths[1] + QStringLiteral(": the name is no valid file name"));
    default:
        return fail(1, result.Path + QStringLiteral(": the page was not written") +
                           (result.Error.isEmpty() ? QString() : QStringLiteral(": ") + result.Error));
    }
}

int importSheet(const QStringList &args) {
    const Arguments a = readArguments(
        args, 2, {QStringLiteral("--sheet"), QStringLiteral("--columns"), QStringLiteral("--rows")}, {});
    if (!a.problem.isEmpty())
        return usage(a.problem);
    if (!a.paths[1].endsWith(QStringLiteral(".lxu"), Qt::CaseInsensitive))
        return usage(QStringLiteral("the unit to write ends with .lxu"));
    if (!loadPack(false))
        return packMissing();

    SheetImportBoxes boxes;
    if (a.values.contains(QStringLiteral("--columns"))) {
        const QStringList columns = a.values.value(QStringLiteral("--columns")).split(u',');
        if (columns.size() != 4)
            return usage(QStringLiteral("--columns takes four numbers: F,N,P,A"));
        for (int k = 0; k < 4; ++k)
            boxes.columns[k] = columns[k].trimmed();
        // A column 0 is not present: the sheet has no pronunciation or annotation column.
        boxes.noPronunciation = Number_ToInt(boxes.columns[2], -1) == 0;
        boxes.noAnnotation = Number_ToInt(boxes.columns[3], -1) == 0;
    }
    const bool rowsGiven = a.values.contains(QStringLiteral("--rows"));
    if (rowsGiven) {
        const QStringList rows = a.values.value(QStringLiteral("--rows")).split(u'-');
        if (rows.size() != 2)
            return usage(QStringLiteral("--rows takes FIRST-LAST"));
        boxes.firstRow = rows[0];
        boxes.lastRow = rows[1];
    }

    const SheetBook book = SheetFile_Read(a.paths[0]);
    if (!book.ok())
        return fail(1, SheetBook_StatusMessage(book));
    const SheetBookSource source(book);
    const QString wanted = a.values.value(QStringLiteral("--sheet"));
    if (a.values.contains(QStringLiteral("--sheet")) && !source.hasSheet(wanted))
        return fail(1, a.paths[0] + QStringLiteral(": ") + SheetImport_UnknownSheetMessage(wanted));
    boxes.sheet = a.values.contains(QStringLiteral("--sheet")) ? wanted : SheetImport_DefaultSheet(source, QString());
    if (!rowsGiven) {
        if (source.usedRange(boxes.sheet).isEmpty())
            return fail(1, a.paths[0] + QStringLiteral(": the sheet \"") + boxes.sheet +
                               QStringLiteral("\" holds no text"));
        const SheetImportRows rows = SheetImport_UsedRows(source, boxes.sheet);
        boxes.firstRow = QString::number(rows.first);
        boxes.lastRow = QString::number(rows.last);
    }
    SheetImportParameters parameters;
    const SheetImportProblem problem = SheetImport_Check(boxes, &parameters);
    if (problem != SheetImportProblem::None)
        return usage(LangText(int(problem)));

    const SheetImportResult result = SheetImport_Read(source, parameters);
    const UnitSaveResult saved = UnitStore_Save(a.paths[1], result.table, SheetImport_UnitInfo(QDate::currentDate()));
    if (!saved.ok)
        return fail(1, a.paths[1] + QStringLiteral(": the unit was not written: ") + saved.message);
    const QString cleaned = SheetImport_CleanedMessage(result);
    if (!cleaned.isEmpty())
        fail(0, cleaned);
    out(QStringLiteral("written: ") + a.paths[1] + QStringLiteral(" (") + QString::number(result.rows) +
        (result.rows == 1 ? QStringLiteral(" row from \"") : QStringLiteral(" rows from \"")) + parameters.sheet + QStringLiteral("\")\n"));
    return 0;
}

int print(const QStringList &args) {
    const Arguments a = readArguments(
        args, 2, {QStringLiteral("--per-page"), QStringLiteral("--margin")},
        {QStringLiteral("--landscape"), QStringLiteral("--pronunciation"), QStringLiteral("--annotation"),
         QStringLiteral("--native-first"), QStringLiteral("--no-user-fonts"), QStringLiteral("--test-sheet")});
    if (!a.problem.isEmpty())
        return usage(a.problem);
    const bool landscape = a.flags.contains(QStringLiteral("--landscape"));
    const bool pronunciation = a.flags.contains(QStringLiteral("--pronunciation"));
    const bool annotation = a.flags.contains(QStringLiteral("--annotation"));
    if ((pronunciation || annotation) && !landscape)
        return usage(QStringLiteral("the pronunciation and the annotation are printed in landscape only"));

    // The dialog's steps: the preset, the orientation, the columns, then the boxes.
    PrintOptions options;
    if (a.flags.contains(QStringLiteral("--test-sheet")))
        PrintOptions_ChoosePreset(options, PrintPresetTestSheet);
    if (landscape)
        PrintOptions_SetOrientation(options, true);
    PrintOptions_SetOutput(options, pronunciation, annotation);
    if (a.values.contains(QStringLiteral("--per-page"))) {
        const std::optional<int> count = Print_CountFromText(a.values.value(QStringLiteral("--per-page")));
        if (!count)
            return usage(QStringLiteral("--per-page takes a number from 1 to 100"));
        options.PerPage = *count;
    }
    if (a.values.contains(QStringLiteral("--margin"))) {
        const int points = Number_ToInt(a.values.value(QStringLiteral("--margin")), -1);
        if (points < 0 || points > 30)
            return usage(QStringLiteral("--margin takes a number of points from 0 to 30"));
        options.MarginOn = true;
        options.MarginPoints = points;
    }
    options.ForeignFirst = !a.flags.contains(QStringLiteral("--native-first"));
    options.UserFonts = !a.flags.contains(QStringLiteral("--no-user-fonts"));

    if (!loadPack(false))
        return packMissing();
    const std::optional<UnitLoadResult> unit = loadUnit(a.paths[0]);
    if (!unit)
        return 1;
    const QList<PrintLine> lines = Printer_Lines(unit->table, options.ForeignFirst);
    if (lines.isEmpty())
        return fail(1, a.paths[0] + QStringLiteral(": ") + LangText(2565));
    const PrintPageTexts texts = Print_PageTexts(QFileInfo(a.paths[0]).fileName(), QString(),
                                                 Date_Localize(todayText(), 0, 0));
    const PrintFonts fonts{FontSetting{}, programFonts()};
    QString error;
    int pages = 0;
    if (!PrintPainter_WritePdf(lines, options, texts, fonts, a.paths[1], &error, &pages))
        return fail(1, a.paths[1] + QStringLiteral(": the PDF file was not written: ") + error);
    out(QStringLiteral("written: ") + a.paths[1] + QStringLiteral(" (") + QString::number(pages) +
        (pages == 1 ? QStringLiteral(" page)\n") : QStringLiteral(" pages)\n")));
    return 0;
}

bool is(const char *argument, const char *word) { return std::strcmp(argument, word) == 0; }

} // namespace

bool ExchangeCommands_Wanted(int argc, char **argv) {
    if (argc >= 3 && is(argv[1], "export") && is(argv[2], "html"))
        return true;
    if (argc >= 3 && is(argv[1], "import") && is(argv[2], "sheet"))
        return true;
    return argc >= 2 && is(argv[1], "print");
}

int ExchangeCommands_Main(int argc, char **argv) {
    const bool printing = is(argv[1], "print");
    std::unique_ptr<QCoreApplication> app;
    if (printing) {
        // The pages are drawn with real fonts, without any window.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (printing)
        return print(args.mid(1));
    if (args[0] == QLatin1String("export"))
        return exportHtml(args.mid(2));
    return importSheet(args.mid(2));
}
