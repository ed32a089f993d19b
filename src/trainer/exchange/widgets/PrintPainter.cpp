#include "trainer/exchange/widgets/PrintPainter.h"

#include "shared/files/AtomicFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

constexpr int kTwipsPerInch = 1440;

QFont fontOf(const FontSetting &setting) {
    QFont font(setting.Name);
    font.setPointSizeF(setting.Size > 0 ? setting.Size : 10);
    font.setBold(setting.Bold);
    font.setItalic(setting.Italic);
    return font;
}

QFont roleFont(PrintFont role, const PrintFonts &fonts) {
    switch (role) {
    case PrintFont::Header: {
        FontSetting header;
        header.Name = QStringLiteral("Arial");
        header.Size = 11;
        header.Bold = true;
        return fontOf(header);
    }
    case PrintFont::Standard: {
        FontSetting standard = fonts.Standard;
        standard.Bold = false; // the standard font prints plain
        return fontOf(standard);
    }
    case PrintFont::Slot0:
    case PrintFont::Slot1:
    case PrintFont::Slot2:
    case PrintFont::Slot3:
        return fontOf(fonts.Slots[size_t(int(role) - int(PrintFont::Slot0))]);
    }
    return fontOf(fonts.Standard);
}

// Dots of the device for twips, by its resolution.
struct Scale {
    double dpiX;
    double dpiY;
    double x(int twips) const { return twips * dpiX / kTwipsPerInch; }
    double y(int twips) const { return twips * dpiY / kTwipsPerInch; }
};

Scale scaleOf(const QPaintDevice &device) {
    return Scale{double(device.logicalDpiX()), double(device.logicalDpiY())};
}

} // namespace

void PrintPainter_SetUpPage(QPagedPaintDevice &device, bool landscape) {
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
}

PrintDocument PrintPainter_Layout(const QList<PrintLine> &lines, const PrintOptions &options,
                                  const PrintPageTexts &texts, const PrintFonts &fonts, QPaintDevice &device) {
    PrintLineHeights heights{};
    const double dpiY = device.logicalDpiY();
    for (int role = 0; role < kPrintFontCount; ++role) {
        const QFontMetricsF metrics(roleFont(PrintFont(role), fonts), &device);
        heights[size_t(role)] = int(std::ceil(metrics.height() * kTwipsPerInch / dpiY));
    }
    return Printer_Layout(lines, options, texts, heights);
}

bool PrintPainter_Paint(const PrintDocument &document, const PrintFonts &fonts, QPagedPaintDevice &device,
                        QString *error) {
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("The printer could not be opened.");
        return false;
    }
    const Scale scale = scaleOf(device);
    std::array<QFont, kPrintFontCount> roleFonts;
    for (int role = 0; role < kPrintFontCount; ++role)
        roleFonts[size_t(role)] = roleFont(PrintFont(role), fonts);
    painter.setPen(QPen(Qt::black, std::max(1.0, scale.y(15))));
    bool first = true;
    for (const PrintPage &page : document.Pages) {
        if (!first && !device.newPage()) {
            painter.end();
            if (error)
                *error = QStringLiteral("A new page could not be started.");
            return false;
        }
        first = false;
        for (const PrintRule &rule : page.Rules)
            painter.drawLine(QPointF(scale.x(rule.X1), scale.y(rule.Y)), QPointF(scale.x(rule.X2), scale.y(rule.Y)));
        for (const PrintText &text : page.Texts) {
            const QFont &font = roleFonts[size_t(int(text.Font))];
            painter.setFont(font);
            const QFontMetricsF metrics(font, &device);
            const QString shown =
                text.Width > 0 ? metrics.elidedText(text.Text, Qt::ElideRight, scale.x(text.Width)) : text.Text;
            painter.drawText(QPointF(scale.x(text.X), scale.y(text.Y) + metrics.ascent()), shown);
        }
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("The document could not be finished.");
        return false;
    }
    if (auto *printer = dynamic_cast<QPrinter *>(&device); printer && printer->printerState() == QPrinter::Error) {
        if (error)
            *error = QStringLiteral("The printer reported an error.");
        return false;
    }
    return true;
}

bool PrintPainter_WritePdf(const QList<PrintLine> &lines, const PrintOptions &options,
                           const PrintPageTexts &texts, const PrintFonts &fonts, const QString &path,
                           QString *error, int *pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PrintDocument document;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Lexitor"));
        writer.setTitle(texts.Title);
        PrintPainter_SetUpPage(writer, options.Landscape);
        document = PrintPainter_Layout(lines, options, texts, fonts, writer);
        if (document.Pages.isEmpty()) {
            if (error)
                *error = QStringLiteral("There is nothing to print.");
            return false;
        }
        if (!PrintPainter_Paint(document, fonts, writer, error))
            return false;
    }
    if (!AtomicFile_Replace(path, buffer.data(), error))
        return false;
    if (pages)
        *pages = int(document.Pages.size());
    return true;
}
