#include "assistant/reminders/widgets/frmNotification.h"

#include "assistant/reminders/ReminderDisplay.h"
#include "assistant/reminders/widgets/AlarmSound.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

frmNotification::frmNotification(const Reminder &reminder, const Announcement &announcement, int timeFormatID,
                                 const QString &alarmSoundFile, StartAction start, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_start(std::move(start)), m_number(announcement.Number) {
    setObjectName(QStringLiteral("frmNotification"));
    setWindowTitle(LangText(1000));
    auto *layout = new QVBoxLayout(this);

    lblHeading = new QLabel(LangText(Notification_HeadingText(announcement.State)), this);
    QFont bold = lblHeading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblHeading->setFont(bold);
    layout->addWidget(lblHeading);
    lblDateTime = new QLabel(Notification_DateTimeLine(reminder, announcement, timeFormatID), this);
    layout->addWidget(lblDateTime);

    txtDescription = new QPlainTextEdit(reminder.Description, this);
    txtDescription->setReadOnly(true);
    txtDescription->setFixedHeight(Pixels_Scaled(48));
    layout->addWidget(txtDescription);

    layout->addWidget(new QLabel(LangText(1001), this));
    lstUnits = new QListWidget(this);
    for (const ReminderTask &task : reminder.Tasks)
        lstUnits->addItem(Notification_UnitText(task.UnitFile));
    lstUnits->setFixedHeight(Pixels_Scaled(72));
    layout->addWidget(lstUnits);

    chkRemove = new QCheckBox(LangText(1002), this);
    m_offersRemoval = Notification_OffersRemoval(reminder);
    chkRemove->setChecked(m_offersRemoval);
    chkRemove->setVisible(m_offersRemoval);
    layout->addWidget(chkRemove);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdStart = new QPushButton(LangText(1003), this);
    cmdStart->setEnabled(!reminder.Tasks.isEmpty());
    cmdOK = new QPushButton(LangText(1004), this);
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    cmdStart->setDefault(cmdStart->isEnabled());
    cmdOK->setDefault(!cmdStart->isEnabled());

    connect(cmdStart, &QPushButton::clicked, this, &frmNotification::Start_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(Pixels_Scaled(360));

    sound = new AlarmSound(this);
    sound->play(alarmSoundFile);
}

bool frmNotification::removeChosen() const {
    return result() == QDialog::Accepted && m_offersRemoval && chkRemove->isChecked();
}

// Brought to the front whenever it appears: the window manager may still keep it behind
// the window in use, so the main window also puts a message at the tray icon.
void frmNotification::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

// Files_LoadToLexitor. The window stays open; the trainer comes to the front on its own.
void frmNotification::Start_Click() {
    if (!m_start)
        return;
    cmdStart->setEnabled(false);
    if (m_start()) {
        cmdOK->setDefault(true);
        lower();
    } else {
        cmdStart->setEnabled(true);
    }
}
