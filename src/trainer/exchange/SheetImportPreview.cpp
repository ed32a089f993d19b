#include "trainer/exchange/SheetImportPreview.h"

#include "shared/lang/LangTexts.h"

SheetImportPreview::SheetImportPreview(QObject *parent) : QAbstractTableModel(parent) {}

void SheetImportPreview::Preview_Show(const SpreadsheetSource *source, const SheetImportParameters &parameters,
                                      int maxRows) {
    beginResetModel();
    m_entries.clear();
    m_firstRow = parameters.firstRow;
    if (source && source->hasSheet(parameters.sheet) && parameters.firstRow > 0) {
        const qint64 last = qMin<qint64>(parameters.lastRow, qint64(parameters.firstRow) + maxRows - 1);
        for (qint64 row = parameters.firstRow; row <= last; ++row)
            m_entries.append(SheetImport_Entry(*source, parameters, int(row)));
    }
    endResetModel();
}

void SheetImportPreview::Preview_Clear() {
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

int SheetImportPreview::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int SheetImportPreview::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant SheetImportPreview::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const MainVoc &entry = m_entries[index.row()];
    switch (index.column()) {
    case 0: return entry.Foreign;
    case 1: return entry.Native;
    case 2: return entry.Pronunciation;
    case 3: return entry.Annotation;
    default: return QVariant();
    }
}

QVariant SheetImportPreview::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(m_firstRow + section);
    static constexpr TextNoRun captions{215, 4}; // foreign word, meaning, pronunciation, annotation
    return section >= 0 && section < 4 ? QVariant(LangText(captions[section])) : QVariant();
}
