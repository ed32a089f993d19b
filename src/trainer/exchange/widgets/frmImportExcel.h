#pragma once

#include "trainer/exchange/SheetImport.h"
#include "trainer/exchange/SheetImportPreview.h"
#include "trainer/exchange/widgets/ExchangeWindowContext.h"

#include <QDialog>

#include <array>
#include <memory>

class ManagerLineEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// The spreadsheet import: cells of a spreadsheet file (CSV, TSV, xlsx, ods) or cells
// copied in a spreadsheet program (tab-separated text on the clipboard) become the
// editor's new unit. The learner chooses the sheet, the four columns, the rows and which
// columns the sheet does not have, and sees the chosen rows and columns in a preview
// before the import. The import reads all rows first and fills the editor only when the
// whole range was read; a source that cannot be read leaves the editor's unit as it was.
// The start button opens the chosen file in the spreadsheet program (without a shell).
class frmImportExcel : public QDialog {
    Q_OBJECT
public:
    frmImportExcel(const ExchangeWindowContext &context, QWidget *parent);
    ~frmImportExcel() override;

    // True when the rows went into the editor.
    bool imported() const { return m_imported; }

    // Reads the source chosen (the file in the file box, or the clipboard) and shows its
    // sheets and the preview.
    void Source_Read();

    // The controls, named as the window's parts are known.
    std::array<QRadioButton *, 2> optSource{}; // 0 a file, 1 the clipboard
    QLineEdit *txtFile = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QComboBox *cmbSheetName = nullptr;
    std::array<ManagerLineEdit *, 4> txtColumn{}; // foreign word, meaning, pronunciation, annotation
    std::array<ManagerLineEdit *, 2> txtRow{};    // first, last
    std::array<QCheckBox *, 2> chkCheck{};        // no pronunciation, no annotation column
    QTableView *tblPreview = nullptr;
    QPlainTextEdit *txtStatus = nullptr;
    std::array<QPushButton *, 3> cmdCommand{}; // 0 close, 1 import, 2 open in the spreadsheet program

    SheetImportPreview &preview() { return m_preview; }

protected:
    // Enter in the file box reads the file (instead of starting the import).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void GUI_Refresh();
    void Status_AddLine(const QString &line);
    void Preview_Update();
    void File_Browse();
    void Program_Start();
    void ImportProcess_Start();
    SheetImportBoxes boxes() const;
    // The source as it is now: the file read again, or the clipboard's cells.
    SheetBook readSource() const;
    void showBook(SheetBook book);

    ExchangeWindowContext m_context;
    SheetImportPreview m_preview;
    std::unique_ptr<SheetBookSource> m_source; // the source read last, when it was read
    bool m_imported = false;
};
