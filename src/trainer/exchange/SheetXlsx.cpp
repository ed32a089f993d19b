#include "trainer/exchange/SheetXlsx.h"

#include "trainer/exchange/SheetNumberFormat.h"
#include "trainer/exchange/SheetXml.h"
#include "trainer/exchange/SheetZip.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

struct WorkbookSheet {
    QString name;
    QString relation;
};

struct Workbook {
    QList<WorkbookSheet> sheets;
    bool date1904 = false;
};

// The number format of each cell style (the index a cell's "s" names).
struct Styles {
    QList<QString> codes;
};

class XlsxReader {
public:
    explicit XlsxReader(SheetParts &parts) : m_parts(parts) {}
    SheetBook read();

private:
    bool part(const QString &name, QByteArray *bytes);
    bool readWorkbook();
    QHash<QString, QString> readRelations();
    bool readSharedStrings(const QString &name);
    bool readStyles(const QString &name);
    bool readSheet(const QString &name, const QString &partName);
    QString cellValue(QXmlStreamReader &xml, const QString &type, int style);

    SheetParts &m_parts;
    SheetBook m_book;
    Workbook m_workbook;
    QList<QString> m_strings;
    Styles m_styles;
    qsizetype m_budget = SheetLimits::maxCells;
};

// Text as xlsx stores it: a character XML cannot carry (a carriage return, a control
// character) is written "_xHHHH_" with its code in hex, and "_x005F_" escapes an
// underscore that would otherwise start such a code.
QString unescapedText(const QString &text) {
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        const ushort code = i + 7 <= text.size() && text[i] == u'_' && text[i + 1] == u'x' && text[i + 6] == u'_'
                                ? QStringView(text).mid(i + 2, 4).toUShort(&ok, 16)
                                : 0;
        if (ok) {
            result.append(QChar(code));
            i += 6;
        } else {
            result.append(text[i]);
        }
    }
    return result;
}

// The text of a rich text (a shared string or an inline string): every t element within
// it, the phonetic runs (rPh) left out. The reader stands on the element's start.
QString richText(QXmlStreamReader &xml) {
    QString text;
    SheetXml_ReadInside(xml, [&text](QXmlStreamReader &inner) {
        if (inner.name() == u"t")
            text += unescapedText(inner.readElementText());
        else if (inner.name() == u"rPh" || inner.name() == u"phoneticPr")
            inner.skipCurrentElement();
        else
            return SheetXmlStep::Enter;
        return SheetXmlStep::Read;
    });
    return text;
}

QString resolveTarget(const QString &target) {
    QString path = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    QStringList parts;
    for (const QString &piece : path.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != u".") {
            parts.append(piece);
        }
    }
    return parts.join(u'/');
}

// The bytes of a part the workbook needs; a missing one means a damaged file.
bool XlsxReader::part(const QString &name, QByteArray *bytes) {
    switch (m_parts.read(name, bytes)) {
    case SheetParts::Read::Ok:
        return true;
    case SheetParts::Read::Missing:
    case SheetParts::Read::Damaged:
        m_book = SheetBook_Failed(SheetReadStatus::Damaged);
        return false;
    case SheetParts::Read::TooLarge:
        m_book = SheetBook_Failed(SheetReadStatus::TooLarge);
        return false;
    }
    return false;
}

bool XlsxReader::readWorkbook() {
    QByteArray bytes;
    if (!part(QStringLiteral("xl/workbook.xml"), &bytes))
        return false;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"sheet") {
            QString relation;
            for (const QXmlStreamAttribute &attribute : attributes)
                if (attribute.name() == u"id")
                    relation = attribute.value().toString();
            m_workbook.sheets.append(WorkbookSheet{attributes.value(QLatin1StringView("name")).toString(), relation});
        } else if (xml.name() == u"workbookPr") {
            const QStringView value = attributes.value(QLatin1StringView("date1904"));
            m_workbook.date1904 = value == u"1" || value == u"true";
        }
    }
    if (xml.hasError()) {
        m_book = SheetBook_Failed(SheetReadStatus::Damaged);
        return false;
    }
    return true;
}

QHash<QString, QString> XlsxReader::readRelations() {
    QHash<QString, QString> targets;
    QByteArray bytes;
    if (m_parts.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &bytes) != SheetParts::Read::Ok)
        return targets;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString target = resolveTarget(attributes.value(QLatin1StringView("Target")).toString());
        targets.insert(attributes.value(QLatin1StringView("Id")).toString(), target);
        const QStringView type = attributes.value(QLatin1StringView("Type"));
        if (type.endsWith(u"/sharedStrings"))
            targets.insert(QStringLiteral("#sharedStrings"), target);
        else if (type.endsWith(u"/styles"))
            targets.insert(QStringLiteral("#styles"), target);
    }
    return targets;
}

bool XlsxReader::readSharedStrings(const QString &name) {
    QByteArray bytes;
    if (!m_parts.contains(name))
        return true; // a workbook without strings
    if (!part(name, &bytes))
        return false;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            m_strings.append(richText(xml));
    }
    if (xml.hasError()) {
        m_book = SheetBook_Failed(SheetReadStatus::Damaged);
        return false;
    }
    return true;
}

bool XlsxReader::readStyles(const QString &name) {
    QByteArray bytes;
    if (!m_parts.contains(name))
        return true; // a workbook without number formats
    if (!part(name, &bytes))
        return false;
    QHash<int, QString> custom;
    QXmlStreamReader xml(bytes);
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs")
            inCellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"numFmt") {
            custom.insert(attributes.value(QLatin1StringView("numFmtId")).toInt(), attributes.value(QLatin1StringView("formatCode")).toString());
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (inCellFormats && xml.name() == u"xf") {
            const int id = attributes.value(QLatin1StringView("numFmtId")).toInt();
            m_styles.codes.append(custom.contains(id) ? custom.value(id) : SheetNumber_BuiltinCode(id));
        }
    }
    // A broken style part costs only the number formats, never the cells.
    if (xml.hasError())
        m_styles.codes.clear();
    return true;
}

QString XlsxReader::cellValue(QXmlStreamReader &xml, const QString &type, int style) {
    QString value;
    bool haveValue = false;
    QString inlineText;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            value = xml.readElementText();
            haveValue = true;
        } else if (xml.name() == u"is") {
            inlineText = richText(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (type == u"inlineStr")
        return inlineText;
    if (!haveValue)
        return QString();
    if (type == u"s") {
        bool ok = false;
        const qsizetype index = value.toLongLong(&ok);
        return ok && index >= 0 && index < m_strings.size() ? m_strings[index] : QString();
    }
    if (type == u"b")
        return value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type == u"str" || type == u"e" || type == u"d")
        return value;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    const QString code = style >= 0 && style < m_styles.codes.size() ? m_styles.codes[style] : QString();
    return SheetNumber_Display(number, code, m_workbook.date1904);
}

bool XlsxReader::readSheet(const QString &name, const QString &partName) {
    QByteArray bytes;
    if (!part(partName, &bytes))
        return false;
    SheetGridBuilder builder(name, &m_budget);
    QXmlStreamReader xml(bytes);
    qint64 row = -1;
    qint64 column = -1;
    bool inRow = false;
    auto fail = [this, &row](SheetReadStatus status) {
        m_book = SheetBook_Failed(status, int(qMax<qint64>(row, 0) + 1));
        return false;
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"row" && inRow) {
            inRow = false;
            if (!builder.endRow())
                return fail(SheetReadStatus::TooLarge);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"row") {
            bool ok = false;
            const qint64 number = attributes.value(QLatin1StringView("r")).toLongLong(&ok);
            // Every row beyond the last a sheet can have stands just behind it: empty it
            // costs nothing, a cell in it is refused as TooLarge with that row.
            row = qMin<qint64>(ok && number > row + 1 ? number - 1 : row + 1, SheetLimits::maxRows);
            column = -1;
            inRow = true;
            builder.beginRow(row);
        } else if (xml.name() == u"c" && inRow) {
            qint64 referenceRow = 0;
            qint64 referenceColumn = 0;
            if (Xlsx_ParseReference(attributes.value(QLatin1StringView("r")), &referenceRow, &referenceColumn) &&
                referenceColumn > column)
                column = referenceColumn;
            else
                ++column;
            const int style = attributes.hasAttribute(QLatin1StringView("s")) ? attributes.value(QLatin1StringView("s")).toInt() : -1;
            const QString text = cellValue(xml, attributes.value(QLatin1StringView("t")).toString(), style);
            if (!builder.addCell(column, text))
                return fail(SheetReadStatus::TooLarge);
        }
    }
    if (xml.hasError())
        return fail(SheetReadStatus::Damaged);
    m_book.sheets.append(builder.take());
    return true;
}

SheetBook XlsxReader::read() {
    if (!m_parts.isOpen())
        return SheetBook_Failed(SheetReadStatus::Damaged);
    if (!readWorkbook())
        return m_book;
    const QHash<QString, QString> targets = readRelations();
    if (!readSharedStrings(targets.value(QStringLiteral("#sharedStrings"), QStringLiteral("xl/sharedStrings.xml"))) ||
        !readStyles(targets.value(QStringLiteral("#styles"), QStringLiteral("xl/styles.xml"))))
        return m_book;
    for (qsizetype i = 0; i < m_workbook.sheets.size(); ++i) {
        const WorkbookSheet &sheet = m_workbook.sheets[i];
        const QString partName = targets.value(sheet.relation, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
        if (!readSheet(sheet.name, partName))
            return m_book;
    }
    return m_book;
}

} // namespace

bool Xlsx_ParseReference(QStringView reference, qint64 *row, qint64 *column) {
    qsizetype i = 0;
    qint64 letters = 0;
    while (i < reference.size() && reference[i].isLetter() && reference[i].toUpper() >= u'A' &&
           reference[i].toUpper() <= u'Z' && i < 4) {
        letters = letters * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
        ++i;
    }
    bool ok = false;
    const qint64 number = reference.mid(i).toLongLong(&ok);
    if (letters == 0 || !ok || number < 1 || reference.mid(i).startsWith(u'+'))
        return false;
    *row = number - 1;
    *column = letters - 1;
    return true;
}

SheetBook Xlsx_Read(const QByteArray &bytes) {
    SheetZip zip(bytes);
    return XlsxReader(zip).read();
}

SheetBook Xlsx_ReadParts(SheetParts &parts) {
    return XlsxReader(parts).read();
}
