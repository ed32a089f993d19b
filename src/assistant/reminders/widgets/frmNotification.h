#pragma once

#include "assistant/reminders/DueCheck.h"
#include "assistant/reminders/Reminder.h"

#include <QDialog>

#include <functional>

class AlarmSound;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The notification of a due reminder: the heading (due now or passed), the day and time,
// the description and the units, the choice of removing a one-time reminder from the list,
// and the buttons start (the study begins in the trainer) and OK. It stands above all
// other windows and rings the learner's alarm sound when it opens.
class frmNotification : public QDialog {
    Q_OBJECT
public:
    // start hands the tasks over (Files_LoadToLexitor) and says whether that succeeded;
    // after a success the start button stays disabled, so that no second trainer starts.
    using StartAction = std::function<bool()>;

    frmNotification(const Reminder &reminder, const Announcement &announcement, int timeFormatID,
                    const QString &alarmSoundFile, StartAction start, QWidget *parent = nullptr);

    // OK was pressed with the removal box ticked (one-time reminders only).
    bool removeChosen() const;
    // The number of the reminder it shows (from 1).
    int reminderNumber() const { return m_number; }

    QLabel *lblHeading = nullptr;
    QLabel *lblDateTime = nullptr;
    QPlainTextEdit *txtDescription = nullptr;
    QListWidget *lstUnits = nullptr;
    QCheckBox *chkRemove = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdOK = nullptr;
    AlarmSound *sound = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Start_Click();

    StartAction m_start;
    int m_number = 0;
    bool m_offersRemoval = false;
};
