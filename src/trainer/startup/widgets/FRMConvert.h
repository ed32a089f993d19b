#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The batch conversion of all users' units to the current file format: a backup of the
// users' folders, the search for unit files and their conversion, with a status box, a
// progress bar and a percentage.
class FRMConvert : public QDialog {
    Q_OBJECT
public:
    // dataRoot: the folder holding the users' folders.
    explicit FRMConvert(const QString &dataRoot, QWidget *parent = nullptr);

    // Appends a line to the status box (emptied first once it holds more than 24000
    // characters) and lets the window show it at once.
    void Status_Print(const QString &message);

    QString statusText() const;

protected:
    void reject() override; // Escape acts as the cancel button while it can be pressed

private:
    void cmdAction_Click(int index);
    void Conversion_Start();

    QString m_dataRoot;
    bool m_finished = false; // button 0 is the close button now
    QLabel *lblHeader[2] = {nullptr, nullptr};
    QPlainTextEdit *txtStatus = nullptr;
    QProgressBar *ProgBar = nullptr;
    QLabel *lblPercent = nullptr;
    QPushButton *cmdAction[2] = {nullptr, nullptr};
};
