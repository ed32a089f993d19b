#pragma once

#include "trainer/exchange/PrintLayout.h"
#include "trainer/exchange/widgets/ExchangeWindowContext.h"
#include "trainer/exchange/widgets/PrintPainter.h"
#include "trainer/units/VocTable.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

// The print dialog: the editor's unit as a vocabulary list on A4, on one of the system's
// printers or into a PDF file (always offered, so printing works without any printer).
// The options (orientation, the extra columns of landscape, entries per page, direction,
// fonts, binding margin, presets) follow PrintOptions' rules; the print button shows the
// pages in a preview first, whose print button prints them.
class frmPrinter : public QDialog {
    Q_OBJECT
public:
    // table: the editor's unit as it is printed (its lists written back).
    frmPrinter(const ExchangeWindowContext &context, VocTable table, QWidget *parent);

    const PrintOptions &options() const { return m_options; }
    // True while the PDF file is the chosen output.
    bool pdfChosen() const;

    // The controls, named as the dialog's parts are known.
    QComboBox *cmbPrinters = nullptr;       // the printers, then "PDF file"
    QLineEdit *txtPdfFile = nullptr;        // the PDF file's path
    QPushButton *cmdPdfBrowse = nullptr;
    QLabel *lblNoPrinter = nullptr;         // text 743 when no printer is set up
    std::array<QRadioButton *, 2> optOrientation{}; // portrait, landscape
    std::array<QCheckBox *, 2> chkOutput{}; // pronunciation, annotation
    QLineEdit *txtPages = nullptr;
    std::array<QPushButton *, 2> cmdChange{}; // "+", "-"
    std::array<QRadioButton *, 2> optOption{}; // foreign word first, meaning first
    QCheckBox *CheckFont = nullptr;
    QCheckBox *CheckMargin = nullptr;
    QComboBox *cmbMargin = nullptr;
    QComboBox *cmbOptionFile = nullptr;     // the presets
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    void buildControls();
    void Texts_Set();
    void GUI_Initialize();
    void Options_Show();
    void orientationChosen(bool landscape);
    void outputClicked();
    void presetChosen(int preset);
    void countStep(int delta);
    void pdfBrowse();
    void cmdOK_Click();
    // Printer_StartPrint: the pages shown in the preview and printed from there. True when
    // they were printed.
    bool Printer_StartPrint();
    bool printToPrinter(QPrinter &printer, const QList<PrintLine> &lines);
    bool printToPdf(const QList<PrintLine> &lines);
    void printFailed(const QString &detail);
    PrintPageTexts pageTexts() const;
    PrintFonts fonts() const;

    ExchangeWindowContext m_context;
    VocTable m_table;
    PrintOptions m_options;
    bool m_showing = false; // the controls are being set from the options
};
