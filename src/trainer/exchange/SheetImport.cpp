#include "trainer/exchange/SheetImport.h"

#include "shared/lang/LangTexts.h"
#include "trainer/units/TextFilter.h"

namespace {

// The number in a box of digits; 0 for an empty box or anything else.
int boxNumber(const QString &box) {
    bool ok = false;
    const int number = box.trimmed().toInt(&ok);
    return ok && number > 0 ? number : 0;
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
}

QString fieldText(const SpreadsheetSource &source, const SheetImportParameters &parameters, int row, int field,
                  int *cleanedCells) {
    const int column = parameters.columns[field];
    if (column < 1)
        return QString();
    bool cleaned = false;
    const QString text = SheetImport_CellEntry(source.cellText(parameters.sheet, row, column), &cleaned);
    *cleanedCells += cleaned ? 1 : 0;
    return text;
}

} // namespace

SheetImportProblem SheetImport_Check(const SheetImportBoxes &boxes, SheetImportParameters *parameters) {
    if (boxes.sheet.trimmed().isEmpty())
        return SheetImportProblem::SheetMissing;
    SheetImportParameters checked;
    checked.sheet = boxes.sheet;
    for (int field = 0; field < 4; ++field) {
        const bool absent = (field == 2 && boxes.noPronunciation) || (field == 3 && boxes.noAnnotation);
        checked.columns[field] = absent ? 0 : boxNumber(boxes.columns[field]);
        if (!absent && checked.columns[field] == 0)
            return SheetImportProblem::ColumnMissing;
    }
    checked.firstRow = boxNumber(boxes.firstRow);
    checked.lastRow = boxNumber(boxes.lastRow);
    if (checked.firstRow == 0 || checked.lastRow == 0 || checked.lastRow < checked.firstRow)
        return SheetImportProblem::RowsInvalid;
    if (qint64(checked.lastRow) - checked.firstRow + 1 > SheetImport_MaxRows)
        return SheetImportProblem::RowsTooMany;
    *parameters = checked;
    return SheetImportProblem::None;
}

TextFilterResult SheetImport_DigitsFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                          int maxDigits) {
    QString digits;
    for (QChar c : incoming) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    // The length limit as every box has it.
    TextFilterResult result = TextFilter_Type(text, cursor, digits, TextFieldRule{false, false, maxDigits}, anchor);
    result.refused = result.refused || digits.size() != incoming.size();
    return result;
}

QString ValidEntry_Get(QStringView text) {
    QString entry;
    entry.reserve(text.size());
    for (QChar c : text) {
        if (c == u'<' || c == u'>' || isLineBreak(c))
            continue;
        entry.append(c == u'"' ? QChar(u'\'') : c);
    }
    return entry;
}

QString SheetImport_CellEntry(QStringView text, bool *cleaned) {
    return TextFilter_CleanPasted(ValidEntry_Get(text), TextField_Vocabulary, cleaned);
}

MainVoc SheetImport_Entry(const SpreadsheetSource &source, const SheetImportParameters &parameters, int row,
                          int *cleanedCells) {
    int cleaned = 0;
    MainVoc entry = MainVoc_Empty();
    entry.Foreign = fieldText(source, parameters, row, 0, &cleaned);
    entry.Native = fieldText(source, parameters, row, 1, &cleaned);
    entry.Pronunciation = fieldText(source, parameters, row, 2, &cleaned);
    entry.Annotation = fieldText(source, parameters, row, 3, &cleaned);
    if (cleanedCells)
        *cleanedCells = cleaned;
    return entry;
}

SheetImportResult SheetImport_Read(const SpreadsheetSource &source, const SheetImportParameters &parameters) {
    SheetImportResult result;
    if (parameters.firstRow > 0 && parameters.lastRow >= parameters.firstRow) {
        result.table.reserve(qsizetype(parameters.lastRow) - parameters.firstRow + 1);
        for (qint64 row = parameters.firstRow; row <= parameters.lastRow; ++row) {
            int cleaned = 0;
            result.table.append(SheetImport_Entry(source, parameters, int(row), &cleaned));
            ++result.rows;
            if (cleaned > 0 && result.cleanedCells == 0)
                result.firstCleanedRow = int(row);
            result.cleanedCells += cleaned;
        }
    }
    while (result.table.size() < 2)
        result.table.append(MainVoc_Empty());
    return result;
}

QString SheetImport_CleanedMessage(const SheetImportResult &result) {
    if (result.cleanedCells == 0)
        return QString();
    return LangText(2531).arg(QString::number(result.cleanedCells), QString::number(result.firstCleanedRow));
}

QString SheetImport_UnknownSheetMessage(const QString &sheet) {
    return LangText(2529).arg(sheet);
}

QString Status_AddLine(const QString &status, QStringView line) {
    QString text = status.size() > SheetImport_StatusLimit ? QString() : status;
    text += u'\n';
    text += line;
    return text;
}

SheetImportParameters SheetImport_WholeSheet(const SpreadsheetSource &source, const QString &sheet) {
    SheetImportParameters parameters;
    parameters.sheet = sheet;
    const SheetRange range = source.usedRange(sheet);
    parameters.firstRow = 1;
    parameters.lastRow = range.isEmpty() ? 0 : range.lastRow;
    return parameters;
}

QString SheetImport_DefaultSheet(const SpreadsheetSource &source, const QString &wanted) {
    const QStringList names = source.sheetNames();
    for (const QString &name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return names.isEmpty() ? QString() : names.first();
}

SheetImportRows SheetImport_UsedRows(const SpreadsheetSource &source, const QString &sheet) {
    static constexpr int kMostRows = 999999; // SheetImport_RowDigits digits
    const SheetRange range = source.usedRange(sheet);
    if (range.isEmpty())
        return {};
    return {qMin(range.firstRow, kMostRows), qMin(range.lastRow, kMostRows)};
}

void SheetImport_ToEditor(const SheetImportResult &result, const UnitOpeningContext &context, UnitOpeningPort &port) {
    port.editor_New();
    if (context.Editor) {
        context.Editor->FileName.clear();
        context.Editor->Info = SheetImport_UnitInfo(context.today());
    }
    port.editor_ShowUnit(result.table);
    if (context.Editor)
        context.Editor->Modified = true;
}

UnitInfo SheetImport_UnitInfo(const QDate &today) {
    UnitInfo info;
    info.Created = today.toString(QStringLiteral("dd.MM.yyyy"));
    info.LastTest = QStringLiteral("00.00.0000");
    return info;
}
