#pragma once

#include <QString>
#include <QXmlStreamReader>

// Walking the inside of one element of a workbook's XML parts.

enum class SheetXmlStep {
    Read,   // the visitor has read the element to its end (or skipped it)
    Enter,  // go on into the element's children
    Stop,   // stop the walk here
};

// Reads from the start element the reader stands on to its end element. visit(xml) is
// called at each start element inside and says how the walk goes on; the text between
// elements is appended to text when given. False when a visitor stopped the walk.
template <typename Visit>
bool SheetXml_ReadInside(QXmlStreamReader &xml, Visit visit, QString *text = nullptr) {
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            switch (visit(xml)) {
            case SheetXmlStep::Read:
                break;
            case SheetXmlStep::Enter:
                ++depth;
                break;
            case SheetXmlStep::Stop:
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (text)
                text->append(xml.text());
            break;
        default:
            break;
        }
    }
    return true;
}
