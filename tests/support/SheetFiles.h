#pragma once

// Small spreadsheet files as spreadsheet programs store them, made from rows of cell
// texts: an xlsx workbook (shared strings, one sheet or more), an ods workbook and CSV.

#include "support/ZipFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

using SheetRows = QList<QStringList>;

inline QByteArray sheetXmlEscaped(const QString &text) {
    return text.toHtmlEscaped().toUtf8();
}

// The column letters of column c (0-based).
inline QByteArray sheetColumnName(int c) {
    QByteArray name;
    for (++c; c > 0; c = (c - 1) / 26)
        name.prepend(char('A' + (c - 1) % 26));
    return name;
}

// An xlsx workbook with one sheet per (name, rows); every text is a shared string, an
// empty text no cell at all.
inline QByteArray xlsxFile(const QList<std::pair<QString, SheetRows>> &sheets) {
    QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
    QByteArray relations = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    QStringList strings;
    QList<std::pair<QString, QByteArray>> parts;
    for (qsizetype s = 0; s < sheets.size(); ++s) {
        const QByteArray number = QByteArray::number(s + 1);
        workbook += "<sheet name=\"" + sheetXmlEscaped(sheets[s].first) + "\" sheetId=\"" + number +
                    "\" r:id=\"rId" + number + "\"/>";
        relations += "<Relationship Id=\"rId" + number +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                     "Target=\"worksheets/sheet" + number + ".xml\"/>";
        QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
        const SheetRows &rows = sheets[s].second;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QByteArray row = QByteArray::number(r + 1);
            sheet += "<row r=\"" + row + "\">";
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c].isEmpty())
                    continue;
                qsizetype index = strings.indexOf(rows[r][c]);
                if (index < 0) {
                    index = strings.size();
                    strings.append(rows[r][c]);
                }
                sheet += "<c r=\"" + sheetColumnName(int(c)) + row + "\" t=\"s\"><v>" + QByteArray::number(index) +
                         "</v></c>";
            }
            sheet += "</row>";
        }
        parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(s + 1), sheet + "</sheetData></worksheet>"});
    }
    relations += "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
    QByteArray shared = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    for (const QString &text : strings)
        shared += "<si><t xml:space=\"preserve\">" + sheetXmlEscaped(text) + "</t></si>";
    shared += "</sst>";
    parts.prepend({QStringLiteral("xl/sharedStrings.xml"), shared});
    parts.prepend({QStringLiteral("xl/_rels/workbook.xml.rels"), relations});
    parts.prepend({QStringLiteral("xl/workbook.xml"), workbook + "</sheets></workbook>"});
    parts.prepend({QStringLiteral("[Content_Types].xml"), "<Types/>"});
    return makeZip(parts);
}

// An ods workbook with one table per (name, rows).
inline QByteArray odsFile(const QList<std::pair<QString, SheetRows>> &sheets) {
    QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3">
<office:body><office:spreadsheet>)";
    for (const auto &[name, rows] : sheets) {
        content += "<table:table table:name=\"" + sheetXmlEscaped(name) + "\">";
        for (const QStringList &row : rows) {
            content += "<table:table-row>";
            for (const QString &cell : row)
                content += cell.isEmpty() ? QByteArray("<table:table-cell/>")
                                          : "<table:table-cell office:value-type=\"string\"><text:p>" +
                                                sheetXmlEscaped(cell) + "</text:p></table:table-cell>";
            content += "</table:table-row>";
        }
        // As spreadsheet programs end a table: a long run of empty rows.
        content += "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
                   "table:number-columns-repeated=\"1024\"/></table:table-row></table:table>";
    }
    content += "</office:spreadsheet></office:body></office:document-content>";
    return makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                    {QStringLiteral("content.xml"), content}});
}

// CSV text with semicolons, each cell in quotes, CR LF line ends, UTF-8.
inline QByteArray csvFile(const SheetRows &rows) {
    QByteArray bytes;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells.append(u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"');
        bytes += cells.join(u';').toUtf8() + "\r\n";
    }
    return bytes;
}
