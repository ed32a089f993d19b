#include "assistant/reminders/widgets/frmAppointment.h"

#include "assistant/reminders/ModalWindows.h"
#include "assistant/reminders/ReminderEditorLists.h"
#include "assistant/reminders/ReminderTakeOver.h"
#include "assistant/reminders/ReminderTime.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int YearsListed = 20;
const QString PickedStyle = QStringLiteral("background-color: rgb(90, 190, 90);");
const QString DayStyle = QStringLiteral("background-color: rgb(215, 215, 215);");

WallClock nowOf(const Clock *clock) {
    return clock ? clock->now() : SystemClock().now();
}

} // namespace

frmAppointment::frmAppointment(QList<Reminder> &reminders, Reminder buffer, int editedNumber,
                               const AppointmentEditorContext &context, QWidget *parent)
    : QDialog(parent), m_reminders(reminders), m_buffer(std::move(buffer)), m_editedNumber(editedNumber),
      m_context(context) {
    setObjectName(QStringLiteral("frmAppointment"));
    setWindowTitle(LangText(833));
    Form_Build();
    // GUI_Output: the time boxes by the time format, the day list, then the buffer.
    const QStringList times = Appoint_TimeListItems(m_context.TimeFormatID);
    for (QComboBox *box : {cboOnceTime, cboRegularTime}) {
        box->addItems(times);
        box->setCurrentIndex(12);
    }
    cboDay->addItems(Appoint_DayListItems());
    cboDay->setCurrentIndex(0);
    optOnce->setChecked(true);
    Timer_GetAllEntries();
    Timer_FillAppoint();
}

void frmAppointment::Form_Build() {
    auto *layout = new QVBoxLayout(this);
    auto *fraWhen = new QGroupBox(LangText(834), this);
    auto *grid = new QGridLayout(fraWhen);
    optOnce = new QRadioButton(LangText(835), fraWhen);
    optRegular = new QRadioButton(LangText(836), fraWhen);
    txtDate = new QLineEdit(fraWhen);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtDate->setReadOnly(true);
    cmdGetDate = new QPushButton(QStringLiteral("..."), fraWhen);
    cmdGetDate->setObjectName(QStringLiteral("cmdGetDate"));
    cmdGetDate->setFixedWidth(Pixels_Scaled(28));
    cboOnceTime = new QComboBox(fraWhen);
    cboOnceTime->setObjectName(QStringLiteral("cboOnceTime"));
    cboOnceTime->setEditable(true);
    cboDay = new QComboBox(fraWhen);
    cboDay->setObjectName(QStringLiteral("cboDay"));
    cboRegularTime = new QComboBox(fraWhen);
    cboRegularTime->setObjectName(QStringLiteral("cboRegularTime"));
    cboRegularTime->setEditable(true);
    grid->addWidget(optOnce, 0, 0);
    grid->addWidget(txtDate, 0, 1);
    grid->addWidget(cmdGetDate, 0, 2);
    grid->addWidget(cboOnceTime, 0, 3);
    grid->addWidget(optRegular, 1, 0);
    grid->addWidget(cboDay, 1, 1, 1, 2);
    grid->addWidget(cboRegularTime, 1, 3);
    grid->addWidget(new QLabel(LangText(837), fraWhen), 2, 0, 1, 4);
    txtDescription = new QPlainTextEdit(fraWhen);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setFixedHeight(Pixels_Scaled(44));
    txtDescription->installEventFilter(this);
    grid->addWidget(txtDescription, 3, 0, 1, 4);
    layout->addWidget(fraWhen);

    fraFiles = new QGroupBox(LangText(838), this);
    auto *filesRow = new QHBoxLayout(fraFiles);
    lvFiles = new QTreeWidget(fraFiles);
    lvFiles->setObjectName(QStringLiteral("lvFiles"));
    lvFiles->setColumnCount(3);
    lvFiles->setRootIsDecorated(false);
    lvFiles->setHeaderLabels({LangText(1020), LangText(1021), LangText(1022)});
    // The option set and the kind are shown whole; the unit takes the rest of the width
    // (a long path is shortened in its middle).
    lvFiles->header()->setStretchLastSection(false);
    lvFiles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvFiles->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lvFiles->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lvFiles->setTextElideMode(Qt::ElideMiddle);
    lvFiles->setMinimumWidth(Pixels_Scaled(480));
    filesRow->addWidget(lvFiles, 1);
    auto *fileButtons = new QVBoxLayout;
    cmdAddFile = new QPushButton(QStringLiteral("+"), fraFiles);
    cmdAddFile->setObjectName(QStringLiteral("cmdAddFile"));
    cmdAddFile->setToolTip(LangText(1017));
    cmdDeleteFile = new QPushButton(QStringLiteral("-"), fraFiles);
    cmdDeleteFile->setObjectName(QStringLiteral("cmdDeleteFile"));
    cmdDeleteFile->setToolTip(LangText(1018));
    cmdDeleteFile->setEnabled(false);
    fileButtons->addWidget(cmdAddFile);
    fileButtons->addWidget(cmdDeleteFile);
    fileButtons->addStretch(1);
    filesRow->addLayout(fileButtons);
    layout->addWidget(fraFiles);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(LangText(839), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(LangText(840), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    fraCalendar = static_cast<QFrame *>(Calendar_Build());
    fraCalendar->hide();
    setMinimumWidth(Pixels_Scaled(470));

    connect(optOnce, &QRadioButton::toggled, this, &frmAppointment::Kind_Set);
    connect(cmdGetDate, &QPushButton::clicked, this, &frmAppointment::Calendar_Open);
    connect(lvFiles, &QTreeWidget::itemClicked, this, [this] { cmdDeleteFile->setEnabled(true); });
    connect(cmdAddFile, &QPushButton::clicked, this, &frmAppointment::File_Add);
    connect(cmdDeleteFile, &QPushButton::clicked, this, &frmAppointment::File_DeleteFromArray);
    connect(cmdOK, &QPushButton::clicked, this, &frmAppointment::OK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAppointment::reject);
}

// The calendar: a panel over the other controls, below the date box, while it is open.
QWidget *frmAppointment::Calendar_Build() {
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("fraCalendar"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(panel);
    auto *lists = new QHBoxLayout;
    cboMonth = new QComboBox(panel);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboYear = new QComboBox(panel);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    lists->addWidget(cboMonth, 1);
    lists->addWidget(cboYear);
    layout->addLayout(lists);
    auto *days = new QGridLayout;
    days->setSpacing(1);
    for (int weekday = 0; weekday < 7; ++weekday) {
        auto *label = new QLabel(LangText(TextNo(841) + weekday), panel);
        label->setAlignment(Qt::AlignCenter);
        days->addWidget(label, 0, weekday);
    }
    for (int i = 0; i < 42; ++i) {
        cmdDay[i] = new QPushButton(panel);
        cmdDay[i]->setObjectName(QStringLiteral("cmdDay%1").arg(i));
        cmdDay[i]->setFixedSize(Pixels_Scaled(28), Pixels_Scaled(22));
        days->addWidget(cmdDay[i], 1 + i / 7, i % 7);
        connect(cmdDay[i], &QPushButton::clicked, this, [this, i] { Date_Pick(i); });
    }
    layout->addLayout(days);
    panel->adjustSize();
    connect(cboMonth, &QComboBox::currentIndexChanged, this, &frmAppointment::Plan_SetDaysTable);
    connect(cboYear, &QComboBox::currentIndexChanged, this, &frmAppointment::Plan_SetDaysTable);
    return panel;
}

// The month and year lists: January to December, this year and the 19 after it.
void frmAppointment::Timer_GetAllEntries() {
    m_readingDate = true;
    for (int month = 0; month < 12; ++month)
        cboMonth->addItem(LangText(TextNo(863) + month));
    const int year = nowOf(m_context.clock).Date.year();
    for (int n = 0; n < YearsListed; ++n)
        cboYear->addItem(QString::number(year + n));
    m_readingDate = false;
}

// Shows the edit buffer in the controls.
void frmAppointment::Timer_FillAppoint() {
    m_readingDate = true;
    const int format = m_context.TimeFormatID;
    const QDate today = nowOf(m_context.clock).Date;
    if (m_buffer.Kind == ReminderRegular) {
        optRegular->setChecked(true);
        m_lastDatePicked = ReminderDate_Text(today);
        cboDay->setCurrentIndex(qBound(0, m_buffer.DayCode, cboDay->count() - 1));
        cboRegularTime->setEditText(DateTime_Format(m_buffer.RegularTime, DateTimePart::Time, format));
    } else {
        optOnce->setChecked(true);
        m_lastDatePicked = m_buffer.OnceDate;
        cboOnceTime->setEditText(DateTime_Format(m_buffer.OnceTime, DateTimePart::Time, format));
    }
    txtDate->setText(DateTime_Format(m_lastDatePicked, DateTimePart::Date, format));
    const QDate shown = ReminderDate_Parse(m_lastDatePicked).value_or(today);
    cboMonth->setCurrentIndex(shown.month() - 1);
    const int yearIndex = cboYear->findText(QString::number(shown.year()));
    cboYear->setCurrentIndex(yearIndex >= 0 ? yearIndex : 0);
    txtDescription->setPlainText(m_buffer.Description);
    Read_FileListFromArray();
    m_readingDate = false;
    Kind_Set();
    Plan_SetDaysTable();
}

// The one-time option enables the date and the first time box, the regular one the day
// list and the second time box.
void frmAppointment::Kind_Set() {
    const bool once = optOnce->isChecked();
    txtDate->setEnabled(once);
    cmdGetDate->setEnabled(once);
    cboOnceTime->setEnabled(once);
    cboDay->setEnabled(!once);
    cboRegularTime->setEnabled(!once);
}

bool frmAppointment::calendarOpen() const {
    return fraCalendar->isVisible();
}

void frmAppointment::Calendar_Open() {
    if (calendarOpen())
        return;
    Plan_SetDaysTable();
    const QPoint below = txtDate->mapTo(this, QPoint(0, txtDate->height()));
    fraCalendar->adjustSize();
    fraCalendar->move(below);
    fraCalendar->raise();
    fraCalendar->show();
    for (QWidget *control : {static_cast<QWidget *>(cmdOK), static_cast<QWidget *>(cmdCancel),
                             static_cast<QWidget *>(cmdAddFile), static_cast<QWidget *>(fraFiles)})
        control->setEnabled(false);
}

// Plan_SetDaysTable: the day buttons of the chosen month, the picked day green.
void frmAppointment::Plan_SetDaysTable() {
    if (m_readingDate)
        return;
    const int month = cboMonth->currentIndex() + 1;
    const int year = cboYear->currentText().toInt();
    const MonthLayout layout = Plan_MonthLayout(year, month);
    const std::optional<QDate> picked = ReminderDate_Parse(m_lastDatePicked);
    for (int i = 0; i < 42; ++i) {
        const int day = i - layout.FirstOffset + 1;
        const bool shown = day >= 1 && day <= layout.Days;
        cmdDay[i]->setVisible(shown);
        if (!shown)
            continue;
        cmdDay[i]->setText(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        const bool isPicked = picked && picked->day() == day && picked->month() == month && picked->year() == year;
        cmdDay[i]->setStyleSheet(isPicked ? PickedStyle : DayStyle);
    }
}

// Date_Pick: the day becomes the one-time date and the calendar closes.
void frmAppointment::Date_Pick(int button) {
    for (QPushButton *each : cmdDay)
        each->setStyleSheet(DayStyle);
    cmdDay[button]->setStyleSheet(PickedStyle);
    m_lastDatePicked = QStringLiteral("%1.%2.%3")
                           .arg(cmdDay[button]->text())
                           .arg(cboMonth->currentIndex() + 1, 2, 10, QLatin1Char('0'))
                           .arg(cboYear->currentText());
    fraCalendar->hide();
    for (QWidget *control : {static_cast<QWidget *>(cmdOK), static_cast<QWidget *>(cmdCancel),
                             static_cast<QWidget *>(cmdAddFile), static_cast<QWidget *>(fraFiles)})
        control->setEnabled(true);
    txtDate->setText(DateTime_Format(m_lastDatePicked, DateTimePart::Date, m_context.TimeFormatID));
}

void frmAppointment::Read_FileListFromArray() {
    lvFiles->clear();
    for (int n = 0; n < m_buffer.Tasks.size(); ++n) {
        const ReminderTask &task = m_buffer.Tasks[n];
        auto *item = new QTreeWidgetItem(lvFiles, {Appoint_TaskUnitText(task.UnitFile, m_context.DataRoot, m_context.UserDir),
                                                   task.OptionFile, Appoint_TaskKindText(task.TestType)});
        item->setData(0, Qt::UserRole, Appoints_Key(n + 1));
        item->setToolTip(0, task.UnitFile);
    }
}

void frmAppointment::File_Add() {
    {
        ModalScope modal;
        frmSetAppointFiles dialog(m_buffer, m_context.OptionsDir, m_context.chooseUnit, this);
        dialog.exec();
    }
    Read_FileListFromArray();
}

void frmAppointment::File_DeleteFromArray() {
    cmdDeleteFile->setEnabled(false);
    QTreeWidgetItem *item = lvFiles->currentItem();
    if (!item)
        return;
    const int number = Appoints_GetIndexFromKey(item->data(0, Qt::UserRole).toString());
    if (number >= 1 && number <= m_buffer.Tasks.size())
        m_buffer.Tasks.removeAt(number - 1);
    Read_FileListFromArray();
}

// Appoint_RefreshOK; the editor closes when the reminder was taken over.
void frmAppointment::OK_Click() {
    if (calendarOpen())
        return;
    ReminderEditorInput input;
    input.Kind = optRegular->isChecked() ? ReminderRegular : ReminderOnce;
    input.PickedDate = m_lastDatePicked;
    input.OnceTimeText = cboOnceTime->currentText();
    input.DayCode = cboDay->currentIndex();
    input.RegularTimeText = cboRegularTime->currentText();
    input.Description = txtDescription->toPlainText();
    const int refused = Appoint_RefreshOK(m_reminders, m_buffer, input, m_editedNumber, nowOf(m_context.clock),
                                          m_context.TimeFormatID);
    if (refused != 0) {
        ModalScope modal;
        Message_Show(MessageIcon::Warning, LangText(refused), windowTitle());
        return;
    }
    accept();
}

// While the calendar is open the window stays (neither cancel, Escape nor the close box).
void frmAppointment::reject() {
    if (calendarOpen())
        return;
    QDialog::reject();
}

void frmAppointment::closeEvent(QCloseEvent *event) {
    if (calendarOpen()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The description is one text of at most 200 characters: Enter is refused with a beep.
bool frmAppointment::eventFilter(QObject *watched, QEvent *event) {
    if (watched == txtDescription && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QApplication::beep();
            return true;
        }
        if (txtDescription->toPlainText().size() >= Reminder_MaxDescription &&
            !static_cast<QKeyEvent *>(event)->text().isEmpty() && key != Qt::Key_Backspace && key != Qt::Key_Delete &&
            !txtDescription->textCursor().hasSelection()) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
