#pragma once

#include "shared/errors/ErrorReport.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The error dialog: shows an error record and lets the user continue or quit. It has no
// close box, and neither Escape nor closing the window bypasses the choice; for a fatal
// report the continue button is disabled.
class frmError : public QDialog {
    Q_OBJECT

public:
    // Result codes of exec().
    enum Result { Continued = 1, Quitted = 2 };

    explicit frmError(QWidget *parent = nullptr);

    // Puts the record into TXTDescription; ending disables the continue button.
    void setRecord(const QString &record, bool ending);

    // Shows the dialog modally and returns the choice made.
    ErrorChoice run();

    // Names of the windows closed when the dialog is shown (the special characters and
    // the search window: they stay on top and would cover the dialog).
    static const QStringList &windowsToClose();

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    // Escape and the window's close go here: no choice is made, so the dialog stays.
    void reject() override;

private:
    void setTexts();
    void fixSize();

    QLabel *m_labels[4] = {};
    QPlainTextEdit *m_description = nullptr;
    QPushButton *m_continue = nullptr;
    QPushButton *m_quit = nullptr;
    bool m_ending = false;
};
