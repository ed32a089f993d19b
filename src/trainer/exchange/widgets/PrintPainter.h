#pragma once

#include "shared/settings/FontSetting.h"
#include "trainer/exchange/PrintLayout.h"

#include <QList>
#include <QString>

#include <array>

class QPagedPaintDevice;
class QPaintDevice;

// Draws the pages the print layout computes on a printer, a PDF writer or a preview: the
// layout's twips become the device's dots by its resolution (twips * dpi / 1440), and the
// layout's font roles become real fonts measured on that device.

// The fonts of the roles besides the header (Arial 11 bold): the standard font and the
// learner's four slots.
struct PrintFonts {
    FontSetting Standard;
    std::array<FontSetting, 4> Slots;
};

// Sets the device to A4 in the orientation without margins, so that the layout's
// coordinates start at the paper's corner.
void PrintPainter_SetUpPage(QPagedPaintDevice &device, bool landscape);

// The pages of the lines as they come out on device: the line heights of the fonts are
// measured there, then the layout places everything.
PrintDocument PrintPainter_Layout(const QList<PrintLine> &lines, const PrintOptions &options,
                                  const PrintPageTexts &texts, const PrintFonts &fonts, QPaintDevice &device);

// Paints every page of the document, a new page between two of them (none after the
// last). False when the device cannot be painted on or reports an error; error then says
// why.
bool PrintPainter_Paint(const PrintDocument &document, const PrintFonts &fonts, QPagedPaintDevice &device,
                        QString *error = nullptr);

// The lines as a PDF file: rendered in memory and written in one piece, so that a failed
// print leaves an existing file as it was. pages gets the number of pages written.
bool PrintPainter_WritePdf(const QList<PrintLine> &lines, const PrintOptions &options,
                           const PrintPageTexts &texts, const PrintFonts &fonts, const QString &path,
                           QString *error = nullptr, int *pages = nullptr);
