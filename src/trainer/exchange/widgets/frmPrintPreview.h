#pragma once

#include <QDialog>

#include <functional>

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The pages as they will be printed, before they are: paint draws them on the preview's
// printer. Print accepts the dialog (the caller prints), Cancel rejects it.
class frmPrintPreview : public QDialog {
    Q_OBJECT
public:
    frmPrintPreview(QPrinter &printer, std::function<void(QPrinter &)> paint, QWidget *parent);

    int pageCount() const;

    QPrintPreviewWidget *picPreview = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;
};
