#include "trainer/exchange/SheetOds.h"

#include "trainer/exchange/SheetXml.h"
#include "trainer/exchange/SheetZip.h"

#include <QXmlStreamReader>

namespace {

const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

QStringView attribute(const QXmlStreamAttributes &attributes, const QString &ns, QStringView name) {
    return attributes.value(ns, name.toString());
}

bool isElement(const QXmlStreamReader &xml, const QString &ns, QStringView name) {
    return xml.namespaceUri() == ns && xml.name() == name;
}

// A repeat count as the file gives it, at least 1.
qint64 repeatCount(const QXmlStreamAttributes &attributes, QStringView name) {
    bool ok = false;
    const qint64 count = attribute(attributes, TableNs, name).toLongLong(&ok);
    return ok && count > 1 ? qMin<qint64>(count, qint64(1) << 40) : 1;
}

// The text inside a paragraph or span, until its end element. The blanks a "text:s"
// element stands for are taken from spaces; once they would exceed it, spaces becomes
// negative and no more are added.
void paragraphText(QXmlStreamReader &xml, QString &text, qint64 &spaces) {
    SheetXml_ReadInside(
        xml,
        [&text, &spaces](QXmlStreamReader &inner) {
            if (isElement(inner, TextNs, u"s")) {
                bool ok = false;
                const int count = attribute(inner.attributes(), TextNs, u"c").toInt(&ok);
                const qint64 blanks = ok && count > 0 ? qMin(count, 1000) : 1;
                if (spaces >= 0 && blanks <= spaces) {
                    text += QString(blanks, u' ');
                    spaces -= blanks;
                } else {
                    spaces = -1;
                }
            } else if (isElement(inner, TextNs, u"tab")) {
                text += u'\t';
            } else if (isElement(inner, TextNs, u"line-break")) {
                text += u'\n';
            } else if (!isElement(inner, OfficeNs, u"annotation") && !isElement(inner, TextNs, u"note")) {
                return SheetXmlStep::Enter;
            }
            inner.skipCurrentElement();
            return SheetXmlStep::Read;
        },
        &text);
}

// The text of the cell the reader stands on, until its end element: its paragraphs, or
// its value where it has none.
QString cellText(QXmlStreamReader &xml, qint64 &spaces) {
    const QXmlStreamAttributes attributes = xml.attributes();
    QString text;
    bool paragraphs = false;
    while (xml.readNextStartElement()) {
        if (isElement(xml, TextNs, u"p") || isElement(xml, TextNs, u"h")) {
            if (paragraphs)
                text += u'\n';
            paragraphs = true;
            paragraphText(xml, text, spaces);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (paragraphs)
        return text;
    for (QStringView value : {u"string-value", u"value", u"date-value", u"time-value", u"boolean-value"})
        if (attributes.hasAttribute(OfficeNs, value.toString()))
            return attribute(attributes, OfficeNs, value).toString();
    return QString();
}

class OdsReader {
public:
    explicit OdsReader(SheetParts &parts) : m_parts(parts) {}
    SheetBook read();

private:
    bool readTable(QXmlStreamReader &xml);
    bool readRow(QXmlStreamReader &xml, SheetGridBuilder &builder, qint64 &row);
    bool fail(SheetReadStatus status, qint64 row) {
        m_book = SheetBook_Failed(status, int(qMin<qint64>(row, SheetLimits::maxRows) + 1));
        return false;
    }

    SheetParts &m_parts;
    SheetBook m_book;
    qsizetype m_budget = SheetLimits::maxCells;
    // The blanks that "text:s" elements may stand for: a few of them in a small element
    // each, so never more than the part's own size (at least a million). A part that
    // claims more is no real workbook and would expand a small file many times over.
    qint64 m_spaces = 0;
};

bool OdsReader::readRow(QXmlStreamReader &xml, SheetGridBuilder &builder, qint64 &row) {
    const qint64 rows = repeatCount(xml.attributes(), u"number-rows-repeated");
    builder.beginRow(row);
    qint64 column = 0;
    while (xml.readNextStartElement()) {
        if (!isElement(xml, TableNs, u"table-cell") && !isElement(xml, TableNs, u"covered-table-cell")) {
            xml.skipCurrentElement();
            continue;
        }
        const qint64 columns = repeatCount(xml.attributes(), u"number-columns-repeated");
        const QString text = cellText(xml, m_spaces);
        if (m_spaces < 0)
            return fail(SheetReadStatus::Damaged, row);
        if (!builder.addCell(column, text, columns))
            return fail(SheetReadStatus::TooLarge, row);
        column += columns;
    }
    if (!builder.endRow(rows))
        return fail(SheetReadStatus::TooLarge, row);
    row += rows;
    return true;
}

// Reads the table the reader stands on; its rows may stand in groups and header parts.
bool OdsReader::readTable(QXmlStreamReader &xml) {
    SheetGridBuilder builder(attribute(xml.attributes(), TableNs, u"name").toString(), &m_budget);
    qint64 row = 0;
    const bool read = SheetXml_ReadInside(xml, [&](QXmlStreamReader &inner) {
        if (isElement(inner, TableNs, u"table-row"))
            return readRow(inner, builder, row) ? SheetXmlStep::Read : SheetXmlStep::Stop;
        if (isElement(inner, TableNs, u"table-row-group") || isElement(inner, TableNs, u"table-header-rows") ||
            isElement(inner, TableNs, u"table-rows"))
            return SheetXmlStep::Enter;
        inner.skipCurrentElement();
        return SheetXmlStep::Read;
    });
    if (!read)
        return false;
    if (xml.hasError())
        return fail(SheetReadStatus::Damaged, row);
    m_book.sheets.append(builder.take());
    return true;
}

SheetBook OdsReader::read() {
    if (!m_parts.isOpen())
        return SheetBook_Failed(SheetReadStatus::Damaged);
    QByteArray bytes;
    switch (m_parts.read(QStringLiteral("content.xml"), &bytes)) {
    case SheetParts::Read::Ok:
        break;
    case SheetParts::Read::TooLarge:
        return SheetBook_Failed(SheetReadStatus::TooLarge);
    default:
        return SheetBook_Failed(SheetReadStatus::Damaged);
    }
    m_spaces = qMax<qint64>(bytes.size(), 1 << 20);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && isElement(xml, TableNs, u"table") && !readTable(xml))
            return m_book;
    }
    if (xml.hasError())
        return SheetBook_Failed(SheetReadStatus::Damaged);
    return m_book;
}

} // namespace

SheetBook Ods_Read(const QByteArray &bytes) {
    SheetZip zip(bytes);
    return OdsReader(zip).read();
}

SheetBook Ods_ReadParts(SheetParts &parts) {
    return OdsReader(parts).read();
}
