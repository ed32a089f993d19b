#include "assistant/reminders/widgets/ReminderWindowPage.h"

#include "assistant/files/FileDialogPurposes.h"
#include "assistant/files/LearnerFileDialog.h"
#include "assistant/files/widgets/frmFileHandler.h"
#include "assistant/reminders/ModalWindows.h"
#include "assistant/reminders/ReminderDisplay.h"
#include "assistant/reminders/ReminderFile.h"
#include "assistant/reminders/ReminderTime.h"
#include "assistant/reminders/widgets/DesktopNotification.h"
#include "assistant/reminders/widgets/ReminderTimer.h"
#include "assistant/reminders/widgets/frmAppointment.h"
#include "assistant/reminders/widgets/frmNotification.h"
#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantModes.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/layout/LayoutScale.h"
#include "shared/ui/Twips.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

// The list's pictures: a dot in the colour of the reminder's state.
QIcon reminderIcon(ReminderIcon icon) {
    QColor colour;
    switch (icon) {
    case ReminderIcon::OnceFuture:
        colour = QColor(60, 110, 200);
        break;
    case ReminderIcon::Regular:
        colour = QColor(60, 160, 80);
        break;
    case ReminderIcon::OnceDue:
        colour = QColor(210, 60, 50);
        break;
    case ReminderIcon::Invalid:
        colour = QColor(150, 150, 150);
        break;
    }
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    if (icon == ReminderIcon::Regular) { // the circle of a repeated time
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(5, 5, 6, 6), 30 * 16, 300 * 16);
    }
    return QIcon(picture);
}

// The status bar's picture of the due check: a clock, green while it runs, grey with the
// two bars of a pause while it waits.
QPixmap timerPicture(bool running, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    const QColor colour = running ? QColor(60, 150, 80) : QColor(140, 140, 140);
    painter.setPen(QPen(colour.darker(150), 1.2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    if (running) {
        painter.setPen(QPen(colour.darker(130), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(8, 8), QPointF(8, 4));
        painter.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(QRectF(5.5, 5, 1.8, 6));
        painter.drawRect(QRectF(8.7, 5, 1.8, 6));
    }
    return picture;
}

int pixelsToTwips(int pixels) {
    return int(std::lround(pixels * 15 / LayoutScale_Factor()));
}

// A message over the Assistant's windows, counted as one of its modal windows.
void Reminder_Message(MessageIcon icon, const QString &text) {
    ModalScope modal;
    Message_Show(icon, text, LangText(1000));
}

constexpr int DescriptionColumn = 1;

} // namespace

ReminderWindowPage::ReminderWindowPage(AssistantPageHost &host, QObject *parent) : ReminderPage(host, parent) {
    m_timer = new ReminderTimer(ModalWindows::instance(), this);
    connect(m_timer, &ReminderTimer::tick, this, &ReminderWindowPage::Appointments_Check);
    connect(m_timer, &ReminderTimer::runningChanged, this, &ReminderWindowPage::Status_Show);
}

Assistant *ReminderWindowPage::assistant() const {
    return m_host.assistantRecord();
}

QWidget *ReminderWindowPage::Page_Build(QWidget *frame) {
    QWidget *page = ReminderPage::Page_Build(frame);
    lvAppointments->header()->setSectionsClickable(true);
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    connect(cmdNew, &QPushButton::clicked, this, &ReminderWindowPage::Appoint_New);
    connect(cmdEdit, &QPushButton::clicked, this, &ReminderWindowPage::Appoint_Edit);
    connect(cmdDelete, &QPushButton::clicked, this, &ReminderWindowPage::Appoint_DeleteSelected);
    connect(lvAppointments, &QTreeWidget::itemChanged, this, &ReminderWindowPage::Item_Changed);
    connect(lvAppointments, &QTreeWidget::itemSelectionChanged, this, &ReminderWindowPage::Selection_Changed);
    connect(lvAppointments, &QTreeWidget::itemDoubleClicked, this, [this] { Appoint_Edit(); });
    connect(lvAppointments->header(), &QHeaderView::sectionClicked, this, &ReminderWindowPage::Header_Clicked);
    return page;
}

void ReminderWindowPage::Command_Run(int toolbarPosition) {
    if (toolbarPosition == ToolNew)
        Appoint_New();
}

void ReminderWindowPage::Timers_Set(bool on) {
    m_timer->setAllowed(on);
}

void ReminderWindowPage::setClock(const Clock *clock) {
    m_timer->setClock(clock);
}

// ---------------------------------------------------------------------------------------
// The learner's session

void ReminderWindowPage::User_LoggedIn() {
    Assistant *record = assistant();
    if (!record || !record->isLoggedIn())
        return;
    const AssistantUserSettings &user = record->currentUser();
    if (lvAppointments) {
        for (int column = 0; column < 3; ++column)
            lvAppointments->setColumnWidth(column, Twips_ToPixels(user.ReminderColumnWidths[column]));
        lvAppointments->setColumnHidden(SortColumn, true);
    }
    m_sorted = user.ReminderListSorted;
    m_sortColumn = user.ReminderSortKey == DescriptionColumn ? DescriptionColumn : SortColumn;
    m_loggedIn = true;
    Appointments_Init();
    Appointments_LoadToList();
    m_timer->setLoggedIn(true);
}

void ReminderWindowPage::Appointments_Init() {
    m_reminders.clear();
    m_saveRefused = false;
    Assistant *record = assistant();
    if (!record || !record->isLoggedIn())
        return;
    const QString path = record->currentUser().ReminderFile;
    ReminderFileLoad load = AppointmentsFile_Load(path);
    m_reminders = load.Reminders;
    if (load.Status == ReminderFileStatus::Damaged || load.Status == ReminderFileStatus::Failed) {
        const QString copy = AppointmentsFile_KeepCopy(path);
        m_saveRefused = copy.isEmpty(); // never write over what could not be kept
        if (copy.isEmpty())
            Reminder_Message(MessageIcon::Error, LangText(2482).arg(load.Error));
        else
            Reminder_Message(MessageIcon::Warning, LangText(2481).arg(copy));
    }
}

bool ReminderWindowPage::Session_Leave(SessionLeave) {
    m_loggedIn = false;
    m_timer->setLoggedIn(false);
    return true;
}

// The column widths and the sort order go back into the learner's record.
void ReminderWindowPage::UserSettings_Take() {
    Assistant *record = assistant();
    if (!record || !record->isLoggedIn() || !lvAppointments)
        return;
    AssistantUserSettings &user = record->currentUser();
    for (int column = 0; column < 2; ++column)
        user.ReminderColumnWidths[column] = pixelsToTwips(lvAppointments->columnWidth(column));
    user.ReminderListSorted = m_sorted;
    user.ReminderSortKey = m_sortColumn;
}

// Written after every change (take-over, deletion, tick, announcement), atomically: a
// crash or a power cut loses no reminder.
bool ReminderWindowPage::File_Save() {
    Assistant *record = assistant();
    if (!record || !record->isLoggedIn())
        return false;
    QString error;
    if (m_saveRefused)
        error = QStringLiteral("the damaged reminder file could not be kept");
    else if (AppointmentsFile_Save(record->currentUser().ReminderFile, m_reminders, record->app.ReminderFileVersion, &error))
        return true;
    Reminder_Message(MessageIcon::Error, LangText(2482).arg(error));
    return false;
}

// ---------------------------------------------------------------------------------------
// The list

void ReminderWindowPage::Appointments_LoadToList() {
    if (!lvAppointments)
        return;
    Assistant *record = assistant();
    const int format = record ? record->app.TimeFormatID : 1;
    const int selected = selectedNumber();
    m_filling = true;
    lvAppointments->setSortingEnabled(false);
    lvAppointments->clear();
    const QList<ReminderListLine> lines = Appointments_ListLines(m_reminders, m_timer->clock().now(), format);
    QTreeWidgetItem *reselect = nullptr;
    for (const ReminderListLine &line : lines) {
        auto *item = new QTreeWidgetItem(lvAppointments, {line.DateTime, line.Description, line.SortKey});
        item->setData(0, Qt::UserRole, line.Key);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, line.Checked ? Qt::Checked : Qt::Unchecked);
        item->setIcon(0, reminderIcon(line.Icon));
        if (Appoints_GetIndexFromKey(line.Key) == selected)
            reselect = item;
    }
    Sort_Apply();
    // The date and time are read whole: the column grows to them where the stored width
    // (made for another font) is too narrow, and never shrinks below what the learner set.
    const int stored = lvAppointments->columnWidth(0);
    lvAppointments->resizeColumnToContents(0);
    if (lvAppointments->columnWidth(0) < stored)
        lvAppointments->setColumnWidth(0, stored);
    if (reselect)
        lvAppointments->setCurrentItem(reselect);
    m_filling = false;
    Selection_Changed();
}

// The icons and sort keys for the present moment, on the lines as they are (the list
// keeps its selection and where it is scrolled to).
void ReminderWindowPage::Appointments_RefreshStates() {
    if (!lvAppointments)
        return;
    Assistant *record = assistant();
    const QList<ReminderListLine> lines =
        Appointments_ListLines(m_reminders, m_timer->clock().now(), record ? record->app.TimeFormatID : 1);
    if (lines.size() != lvAppointments->topLevelItemCount()) {
        Appointments_LoadToList();
        return;
    }
    m_filling = true;
    for (int row = 0; row < lvAppointments->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = lvAppointments->topLevelItem(row);
        const int number = Appoints_GetIndexFromKey(item->data(0, Qt::UserRole).toString());
        if (number < 1 || number > lines.size())
            continue;
        item->setIcon(0, reminderIcon(lines[number - 1].Icon));
        item->setText(SortColumn, lines[number - 1].SortKey);
    }
    Sort_Apply();
    m_filling = false;
}

void ReminderWindowPage::Sort_Apply() {
    if (!m_sorted)
        return;
    lvAppointments->sortItems(m_sortColumn, Qt::AscendingOrder);
    lvAppointments->header()->setSortIndicatorShown(true);
    lvAppointments->header()->setSortIndicator(m_sortColumn == SortColumn ? 0 : DescriptionColumn, Qt::AscendingOrder);
}

// The date column sorts by the hidden column, the description by itself.
void ReminderWindowPage::Header_Clicked(int column) {
    m_sortColumn = column == DescriptionColumn ? DescriptionColumn : SortColumn;
    m_sorted = true;
    Sort_Apply();
}

int ReminderWindowPage::selectedNumber() const {
    if (!lvAppointments)
        return 0;
    QTreeWidgetItem *item = lvAppointments->currentItem();
    if (!item || !item->isSelected())
        return 0;
    return Appoints_GetIndexFromKey(item->data(0, Qt::UserRole).toString());
}

void ReminderWindowPage::Selection_Changed() {
    const int number = selectedNumber();
    const bool some = number >= 1 && number <= m_reminders.size();
    cmdEdit->setEnabled(some);
    cmdDelete->setEnabled(some);
}

// Ticking or unticking a line sets Active at once, and the file follows.
void ReminderWindowPage::Item_Changed(QTreeWidgetItem *item, int column) {
    if (m_filling || column != 0)
        return;
    const int number = Appoints_GetIndexFromKey(item->data(0, Qt::UserRole).toString());
    if (number < 1 || number > m_reminders.size())
        return;
    const int active = item->checkState(0) == Qt::Checked ? 1 : 0;
    if (m_reminders[number - 1].Active == active)
        return;
    m_reminders[number - 1].Active = active;
    File_Save();
}

// ---------------------------------------------------------------------------------------
// New, edit, delete

void ReminderWindowPage::Appoint_New() {
    Assistant *record = assistant();
    if (!m_loggedIn || !record || !record->isLoggedIn())
        return;
    Editor_Run(Reminder_New(ReminderDate_Text(m_timer->clock().now().Date)), 0);
}

void ReminderWindowPage::Appoint_Edit() {
    Assistant *record = assistant();
    const int number = selectedNumber();
    if (!m_loggedIn || !record || !record->isLoggedIn() || number < 1 || number > m_reminders.size())
        return;
    Editor_Run(m_reminders[number - 1], number);
}

// The editor on buffer (reminder number, or 0 for a new one); the list and the file
// change only when it was taken over.
void ReminderWindowPage::Editor_Run(const Reminder &buffer, int number) {
    Assistant &record = *assistant();
    AppointmentEditorContext context;
    context.TimeFormatID = record.app.TimeFormatID;
    context.clock = &m_timer->clock();
    context.DataRoot = record.app.DataRoot;
    context.UserDir = record.currentUser().UserDir;
    context.OptionsDir = record.currentUser().UserDir + QStringLiteral("options");
    context.chooseUnit = [this](QWidget *parent) { return Unit_Choose(parent); };
    bool taken = false;
    {
        ModalScope modal;
        frmAppointment editor(m_reminders, buffer, number, context, dialogParent());
        taken = editor.exec() == QDialog::Accepted;
    }
    if (!taken)
        return;
    File_Save();
    Appointments_LoadToList();
}

QWidget *ReminderWindowPage::dialogParent() const {
    return lvAppointments ? lvAppointments->window() : nullptr;
}

void ReminderWindowPage::Appoint_DeleteSelected() {
    const int number = selectedNumber();
    if (!m_loggedIn || !Appoint_Delete(m_reminders, number))
        return;
    File_Save();
    Appointments_LoadToList();
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
}

// File_Choose of the unit dialog: the file dialog for a reminder's unit (purpose 4), in
// the learner's own folder; it starts where the learner left it last.
QString ReminderWindowPage::Unit_Choose(QWidget *parent) {
    Assistant *record = assistant();
    if (!record || !record->isLoggedIn())
        return QString();
    const FileDialogRequest request = FileDialog_RequestFor(*record, PurposeReminderUnit);
    FileDialogResult result;
    record->state.FileDialogPurpose = PurposeReminderUnit;
    {
        ModalScope modal;
        result = m_unitDialog ? m_unitDialog(request, parent) : AssistantFiles::FileDialog_Run(request, nullptr, parent);
    }
    record->state.FileDialogPurpose = PurposeNone;
    FileDialog_KeepFolder(*record, result);
    return result.Accepted ? result.Path : QString();
}

// ---------------------------------------------------------------------------------------
// The due check

void ReminderWindowPage::Status_Show(bool running) {
    m_host.Status_SetPicture(2, timerPicture(running, Pixels_Scaled(16)), LangText(running ? 2741 : 2742));
}

// One tick: the list's icons follow the clock, then every reminder that falls due now is
// announced, one notification after the other. Their Active is 0 in the file before the
// first notification shows, so that a crash cannot announce them twice.
void ReminderWindowPage::Appointments_Check() {
    if (!m_loggedIn)
        return;
    QList<Announcement> due = ::Appointments_Check(m_reminders, m_timer->clock());
    if (due.isEmpty()) {
        Appointments_RefreshStates();
        return;
    }
    File_Save();
    Appointments_LoadToList();
    m_host.Window_Show();
    while (!due.isEmpty() && m_loggedIn)
        Announce(due.takeFirst(), due);
}

void ReminderWindowPage::Announce(Announcement announcement, QList<Announcement> &waiting) {
    Assistant *record = assistant();
    if (!record || !record->isLoggedIn() || announcement.Number < 1 || announcement.Number > m_reminders.size())
        return;
    const Reminder reminder = m_reminders[announcement.Number - 1];
    bool remove = false;
    {
        ModalScope modal;
        frmNotification notification(reminder, announcement, record->app.TimeFormatID,
                                     record->currentUser().AlarmSoundFile,
                                     [this, reminder] { return Tasks_Start(reminder); },
                                     dialogParent());
        // The desktop's notification is seen where the window may not come to the front;
        // its start action is the window's start button. Without a notification service
        // the tray's balloon says it.
        DesktopNotification desktop;
        const QString startCaption = reminder.Tasks.isEmpty() ? QString() : LangText(1003).remove(u'&');
        if (!desktop.post(LangText(1000), reminder.Description, startCaption))
            m_host.Tray_Message(LangText(1000), reminder.Description);
        connect(&desktop, &DesktopNotification::startChosen, &notification, [&notification] {
            if (notification.cmdStart->isEnabled())
                notification.cmdStart->click();
        });
        notification.exec();
        remove = notification.removeChosen();
    }
    if (!remove || !Appoint_Delete(m_reminders, announcement.Number))
        return;
    for (Announcement &later : waiting)
        if (later.Number > announcement.Number)
            --later.Number;
    File_Save();
    Appointments_LoadToList();
}

bool ReminderWindowPage::Tasks_Start(const Reminder &reminder) {
    Assistant *record = assistant();
    if (!record)
        return false;
    QString error;
    const TrainerStart outcome = Files_LoadToLexitor(*record, reminder, m_trainerPlace, &error);
    const QString message = TrainerStart_Message(outcome, error);
    if (!message.isEmpty())
        Reminder_Message(outcome == TrainerStart::OtherLearner || outcome == TrainerStart::NobodyLoggedIn ? MessageIcon::Warning : MessageIcon::Error, message);
    return outcome == TrainerStart::Started || outcome == TrainerStart::HandedOn;
}
