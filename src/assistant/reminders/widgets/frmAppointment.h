#pragma once

#include "assistant/reminders/Reminder.h"
#include "assistant/reminders/widgets/frmSetAppointFiles.h"

#include <QDialog>
#include <QList>

#include <array>

class Clock;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// What the reminder editor needs of the learner and the program.
struct AppointmentEditorContext {
    int TimeFormatID = 1;
    const Clock *clock = nullptr;   // "now" for today's date and the take-over's checks
    QString DataRoot;               // the unit column cuts it off the learner's own units
    QString UserDir;
    QString OptionsDir;             // the learner's option sets
    frmSetAppointFiles::UnitChooser chooseUnit;
};

// The reminder editor: one-time (a date from the calendar and a time) or regular (a day of
// the week or of the month and a time), the description, and the units to study. Take over
// applies Appoint_RefreshOK to the reminder list; the list changes only then.
class frmAppointment : public QDialog {
    Q_OBJECT
public:
    // Edits buffer (a copy of reminder editedNumber, or Reminder_New for 0) for reminders.
    frmAppointment(QList<Reminder> &reminders, Reminder buffer, int editedNumber,
                   const AppointmentEditorContext &context, QWidget *parent = nullptr);

    // The chosen one-time date, "DD.MM.YYYY".
    QString lastDatePicked() const { return m_lastDatePicked; }
    bool calendarOpen() const;

    QRadioButton *optOnce = nullptr;
    QRadioButton *optRegular = nullptr;
    QLineEdit *txtDate = nullptr;
    QPushButton *cmdGetDate = nullptr;
    QComboBox *cboOnceTime = nullptr;
    QComboBox *cboDay = nullptr;
    QComboBox *cboRegularTime = nullptr;
    QPlainTextEdit *txtDescription = nullptr;
    QGroupBox *fraFiles = nullptr;
    QTreeWidget *lvFiles = nullptr;
    QPushButton *cmdAddFile = nullptr;
    QPushButton *cmdDeleteFile = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QFrame *fraCalendar = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    std::array<QPushButton *, 42> cmdDay{};

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Build();
    QWidget *Calendar_Build();
    void Timer_GetAllEntries();
    void Timer_FillAppoint();
    void Kind_Set();
    void Calendar_Open();
    void Plan_SetDaysTable();
    void Date_Pick(int button);
    void Read_FileListFromArray();
    void File_Add();
    void File_DeleteFromArray();
    void OK_Click();

    QList<Reminder> &m_reminders;
    Reminder m_buffer;
    int m_editedNumber = 0;
    AppointmentEditorContext m_context;
    QString m_lastDatePicked;
    bool m_readingDate = false;
};
