#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QComboBox;
class QPushButton;
class QRadioButton;
struct Reminder;

// The unit dialog of the reminder editor: one unit with its option set and the kind of
// study (learning or test), appended to the edit buffer's tasks on take-over.
class frmSetAppointFiles : public QDialog {
    Q_OBJECT
public:
    // chooseUnit opens the file dialog for a unit (purpose 4) and gives the chosen path,
    // or an empty text when it was cancelled.
    using UnitChooser = std::function<QString(QWidget *parent)>;

    frmSetAppointFiles(Reminder &buffer, const QString &optionsDir, UnitChooser chooseUnit, QWidget *parent = nullptr);

    QLineEdit *txtUnit = nullptr;
    QPushButton *cmdChoose = nullptr;
    QRadioButton *optLearning = nullptr;
    QRadioButton *optTest = nullptr;
    QComboBox *cboOptionSet = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

private:
    void OptionSheets_Fill();
    void File_Choose();
    void OK_Click();

    Reminder &m_buffer;
    QString m_optionsDir;
    UnitChooser m_chooseUnit;
};
