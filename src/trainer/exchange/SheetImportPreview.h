#pragma once

#include "trainer/exchange/SheetImport.h"

#include <QAbstractTableModel>
#include <QList>

// The preview of an import: the first rows of the chosen columns as the import will put
// them into the editor, in its four columns (foreign word, meaning, pronunciation,
// annotation), each row headed by its row number in the sheet.
class SheetImportPreview : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int defaultRows = 20;

    explicit SheetImportPreview(QObject *parent = nullptr);

    // Shows up to maxRows rows from the first row of parameters on; nothing without a
    // source or for a sheet the source does not have.
    void Preview_Show(const SpreadsheetSource *source, const SheetImportParameters &parameters,
                      int maxRows = defaultRows);
    void Preview_Clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<MainVoc> m_entries;
    int m_firstRow = 1;
};
