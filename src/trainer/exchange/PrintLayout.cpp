#include "trainer/exchange/PrintLayout.h"

#include "shared/Deployment.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"

#include <algorithm>

namespace {

// The columns and edges of a page (twips).
struct PageGeometry {
    int width = kA4WidthTwips;
    int height = kA4HeightTwips;
    int left = 0;          // left column
    int dash = 0;          // the dash; the right text 200 further
    int pronunciation = 0; // the "//"; the pronunciation 100 further (landscape)
    int annotation = 0;    // landscape
    int edge = 0;          // left end of the header, footer and lines
    int headerTop = 0;
    int firstLineTop() const { return headerTop + 450; }
    int ruleEnd() const { return width - 450; }
    int footerRule() const { return height - 1450; }
    int footerText() const { return height - 1400; }
};

PageGeometry geometry(const PrintOptions &options) {
    const int margin = Print_MarginTwips(options);
    PageGeometry g;
    if (options.Landscape) {
        g.width = kA4HeightTwips;
        g.height = kA4WidthTwips;
        g.left = 560;
        g.dash = 6000;
        g.pronunciation = 4000;
        g.annotation = 10000;
        g.edge = 450;
        g.headerTop = 400 + margin;
    } else {
        g.left = 560 + margin;
        g.dash = 6000 + margin;
        g.edge = 450 + margin;
        g.headerTop = 400;
    }
    return g;
}

bool printsPronunciation(const PrintOptions &o) { return o.Landscape && o.Pronunciation && !o.TestSheet; }
bool printsAnnotation(const PrintOptions &o) { return o.Landscape && o.Annotation && !o.TestSheet; }

// The font of a slot, or the standard font when the learner's fonts are not used.
PrintFont slotFont(const PrintOptions &options, int slot) {
    return options.UserFonts ? PrintFont(int(PrintFont::Slot0) + slot) : PrintFont::Standard;
}

int heightOf(const PrintLineHeights &heights, PrintFont font) { return std::max(0, heights[int(font)]); }

// The tallest line of the fonts an entry line uses.
int entryLineHeight(const PrintOptions &options, const PrintLineHeights &heights) {
    int tallest = heightOf(heights, PrintFont::Standard);
    for (int slot = 0; slot < 4; ++slot) {
        if ((slot == 2 && !printsPronunciation(options)) || (slot == 3 && !printsAnnotation(options)))
            continue;
        tallest = std::max(tallest, heightOf(heights, slotFont(options, slot)));
    }
    return tallest;
}

int linePitch(const PrintOptions &options, const PrintLineHeights &heights) {
    return std::max(kPrintLinePitch, entryLineHeight(options, heights));
}

// The maker's address as the header shows it: without the scheme and a closing "/".
QString makerAddress() {
    QString address = QString::fromLatin1(Deployment::ProductWebAddress);
    for (const char *scheme : {"https://", "http://"}) {
        if (address.startsWith(QLatin1String(scheme)))
            address.remove(0, qsizetype(qstrlen(scheme)));
    }
    if (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

void addText(PrintPage &page, int x, int y, int width, const QString &text, PrintFont font) {
    page.Texts.append(PrintText{x, y, std::max(0, width), text, font});
}

void addEntry(PrintPage &page, const PrintLine &line, int top, int pitch, const PrintOptions &options,
              const PageGeometry &g) {
    const int leftSlot = options.ForeignFirst ? 0 : 1;
    const int rightSlot = 1 - leftSlot;
    const int leftX = g.left + (line.Sub ? 200 : 0);
    const int leftEnd = printsPronunciation(options) ? g.pronunciation : g.dash;
    const int rightX = g.dash + 200;
    const int rightEnd = printsAnnotation(options) ? g.annotation : g.ruleEnd();

    addText(page, leftX, top, leftEnd - leftX - 100, line.Left, slotFont(options, leftSlot));
    addText(page, g.dash, top, 200, QStringLiteral("-"), PrintFont::Standard);
    if (options.TestSheet)
        page.Rules.append(PrintRule{rightX, rightEnd, top + pitch - 40});
    else
        addText(page, rightX, top, rightEnd - rightX - 100, line.Right, slotFont(options, rightSlot));
    if (printsPronunciation(options) && !Text_TrimBlanks(line.Pronunciation).isEmpty()) {
        // The mark is a little wider than its column: it is never cut off.
        addText(page, g.pronunciation, top, 0, QStringLiteral("//"), PrintFont::Standard);
        addText(page, g.pronunciation + 100, top, g.dash - g.pronunciation - 200, line.Pronunciation,
                slotFont(options, 2));
    }
    if (printsAnnotation(options))
        addText(page, g.annotation, top, g.ruleEnd() - g.annotation, line.Annotation, slotFont(options, 3));
}

} // namespace

void PrintOptions_SetOrientation(PrintOptions &options, bool landscape) {
    options.Landscape = landscape;
    if (!landscape) {
        options.Pronunciation = false;
        options.Annotation = false;
    }
    options.PerPage = landscape ? 33 : 50;
    if (!options.TestSheet)
        options.Preset = PrintPresetCustom;
}

void PrintOptions_SetOutput(PrintOptions &options, bool pronunciation, bool annotation) {
    if (!options.Landscape)
        return;
    options.Pronunciation = pronunciation;
    options.Annotation = annotation;
    if (!options.TestSheet)
        options.Preset = PrintPresetCustom;
}

void PrintOptions_ChoosePreset(PrintOptions &options, int preset) {
    switch (preset) {
    case PrintPresetLandscape:
        options.TestSheet = false;
        PrintOptions_SetOrientation(options, true);
        options.Pronunciation = true;
        options.Annotation = true;
        break;
    case PrintPresetPortrait:
        options.TestSheet = false;
        PrintOptions_SetOrientation(options, false);
        break;
    case PrintPresetTestSheet:
        options.TestSheet = true;
        PrintOptions_SetOrientation(options, false);
        break;
    default:
        options.TestSheet = false;
        preset = PrintPresetCustom;
        break;
    }
    options.Preset = preset;
}

std::optional<int> Print_CountFromText(const QString &text) {
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int count = text.toInt();
    if (count < 1 || count > kPrintMaxPerPage)
        return std::nullopt;
    return count;
}

PrintCountStep PrintOptions_Step(PrintOptions &options, const QString &countText, int delta) {
    if (!options.TestSheet)
        options.Preset = PrintPresetCustom;
    bool digits = !countText.isEmpty();
    for (QChar c : countText)
        digits = digits && c >= u'0' && c <= u'9';
    if (!digits)
        return PrintCountStep{QStringLiteral("50"), true};
    const int count = std::clamp(countText.toInt() + delta, 1, kPrintMaxPerPage);
    return PrintCountStep{QString::number(count), false};
}

QList<PrintLine> Printer_Lines(const VocTable &table, bool foreignFirst) {
    QList<PrintLine> lines;
    auto add = [&](const auto &entry, bool sub) {
        PrintLine line;
        line.Left = foreignFirst ? entry.Foreign : entry.Native;
        line.Right = foreignFirst ? entry.Native : entry.Foreign;
        line.Sub = sub;
        line.Pronunciation = entry.Pronunciation;
        line.Annotation = entry.Annotation;
        lines.append(line);
    };
    for (const MainVoc &main : table) {
        if (main.Foreign.isEmpty() || main.Native.isEmpty())
            continue;
        add(main, false);
        for (const SubVoc &sub : main.Subs) {
            if (!sub.Foreign.isEmpty() && !sub.Native.isEmpty())
                add(sub, true);
        }
    }
    return lines;
}

int Print_MarginTwips(const PrintOptions &options) {
    return options.MarginOn ? std::clamp(options.MarginPoints, 0, 30) * kTwipsPerPoint : 0;
}

int Print_LinesThatFit(const PrintOptions &options, const PrintLineHeights &heights) {
    const PageGeometry g = geometry(options);
    const int room = g.footerRule() - g.firstLineTop() - entryLineHeight(options, heights);
    return room < 0 ? 0 : room / linePitch(options, heights) + 1;
}

PrintDocument Printer_Layout(const QList<PrintLine> &lines, const PrintOptions &options,
                             const PrintPageTexts &texts, const PrintLineHeights &heights) {
    const PageGeometry g = geometry(options);
    const int pitch = linePitch(options, heights);
    PrintDocument doc;
    doc.Width = g.width;
    doc.Height = g.height;
    doc.Landscape = options.Landscape;
    doc.PerPage = std::clamp(std::min(options.PerPage, Print_LinesThatFit(options, heights)), 1, kPrintMaxPerPage);

    const qsizetype pageCount = (lines.size() + doc.PerPage - 1) / doc.PerPage;
    const QString header = makerAddress() + QStringLiteral(" - Lexitor ") + texts.Title;
    const QString footer = texts.FileName.isEmpty()
                               ? texts.NoFileLabel + QStringLiteral(" (") + texts.UserName + u')'
                               : texts.FileLabel + u' ' + texts.FileName;
    const int counterX = g.width - 1500;
    const int dateX = g.width - 2300;
    for (qsizetype n = 0; n < pageCount; ++n) {
        PrintPage page;
        page.Number = int(n + 1);
        addText(page, g.edge, g.headerTop, counterX - g.edge - 100, header, PrintFont::Header);
        addText(page, counterX, g.headerTop, 0,
                texts.PageLabel + QString::number(n + 1) + u'/' + QString::number(pageCount), PrintFont::Header);
        page.Rules.append(PrintRule{g.edge, g.ruleEnd(), g.headerTop + heightOf(heights, PrintFont::Header)});

        const qsizetype first = n * doc.PerPage;
        const qsizetype last = std::min(lines.size(), first + doc.PerPage);
        for (qsizetype i = first; i < last; ++i)
            addEntry(page, lines[i], g.firstLineTop() + pitch * int(i - first), pitch, options, g);

        page.Rules.append(PrintRule{g.edge, g.ruleEnd(), g.footerRule()});
        addText(page, g.edge, g.footerText(), dateX - g.edge - 100, footer, PrintFont::Standard);
        addText(page, dateX, g.footerText(), 0, texts.Date, PrintFont::Standard);
        doc.Pages.append(page);
    }
    return doc;
}

PrintPageTexts Print_PageTexts(const QString &fileName, const QString &userName, const QString &date) {
    PrintPageTexts texts;
    texts.Title = LangText(740);
    texts.PageLabel = LangText(832) + u' ';
    texts.FileLabel = LangText(741);
    texts.NoFileLabel = LangText(742);
    texts.FileName = fileName;
    texts.UserName = userName;
    texts.Date = date;
    return texts;
}
