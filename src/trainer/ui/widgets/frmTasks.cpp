#include "trainer/ui/widgets/frmTasks.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/Trainer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int KeyRole = Qt::UserRole;

} // namespace

frmTasks::frmTasks(Trainer &trainer, TaskRunPort &port, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_trainer(trainer), m_port(port) {
    setObjectName(QStringLiteral("frmTasks"));
    setModal(false);

    lblNotes = new QLabel(this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    lblNotes->setTextFormat(Qt::PlainText);
    lblNotes->setWordWrap(true);
    lblNotes->hide();

    lvwTasks = new QTreeWidget(this);
    lvwTasks->setObjectName(QStringLiteral("lvwTasks"));
    lvwTasks->setRootIsDecorated(false);
    lvwTasks->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwTasks->header()->setStretchLastSection(true);
    lvwTasks->setColumnWidth(0, Twips_ToPixels(3000));
    lvwTasks->setColumnWidth(1, Twips_ToPixels(1000));
    lvwTasks->setMinimumSize(Twips_ToPixels(6300), Twips_ToPixels(1800));

    chkDelete = new QCheckBox(this);
    chkDelete->setObjectName(QStringLiteral("chkDelete"));

    cmdExecute = new QPushButton(this);
    cmdExecute->setObjectName(QStringLiteral("cmdExecute"));
    cmdExecute->setDefault(true);
    cmdDelete = new QPushButton(this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setAutoDefault(false);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkDelete, 1);
    buttons->addWidget(cmdExecute);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblNotes);
    layout->addWidget(lvwTasks, 1);
    layout->addLayout(buttons);

    Texts_Apply();

    connect(lvwTasks, &QTreeWidget::itemClicked, this, [this] { buttons_Show(); });
    connect(chkDelete, &QCheckBox::toggled, this,
            [this](bool checked) { m_trainer.app.DeleteAfterRun = checked ? 1 : 0; });
    connect(cmdExecute, &QPushButton::clicked, this, &frmTasks::Task_Do);
    connect(cmdDelete, &QPushButton::clicked, this, [this] { Task_Delete(); });
    connect(cmdClose, &QPushButton::clicked, this, &frmTasks::close);
}

void frmTasks::Texts_Apply() {
    setWindowTitle(LangText(820));
    lvwTasks->setHeaderLabels({LangText(825), LangText(826), LangText(827)});
    chkDelete->setText(LangText(821));
    cmdExecute->setText(LangText(822));
    cmdDelete->setText(LangText(823));
    cmdClose->setText(LangText(824));
    if (isVisible())
        Tasks_Load(); // the kind column
}

void frmTasks::GUI_OutPut(const QStringList &notes) {
    lblNotes->setText(notes.join(u'\n'));
    lblNotes->setVisible(!notes.isEmpty());
    chkDelete->setChecked(m_trainer.app.DeleteAfterRun == 1);
    Tasks_Load();
    adjustSize();
    m_wasActive = false;
    show();
    Forms_CentreOnScreen(this);
    raise();
    activateWindow();
}

void frmTasks::Tasks_Load() {
    lvwTasks->clear();
    for (const TaskRow &row : Tasks_Rows(m_trainer.app)) {
        auto *item = new QTreeWidgetItem(lvwTasks, {row.Unit, row.Kind, row.OptionSet});
        item->setData(0, KeyRole, row.Key);
    }
    if (lvwTasks->topLevelItemCount() > 0)
        lvwTasks->setCurrentItem(lvwTasks->topLevelItem(0));
    buttons_Show();
    m_port.tasks_Changed();
}

void frmTasks::buttons_Show() {
    const bool any = lvwTasks->currentItem() != nullptr;
    cmdExecute->setEnabled(any);
    cmdDelete->setEnabled(any);
}

QString frmTasks::selectedKey() const {
    const QTreeWidgetItem *item = lvwTasks->currentItem();
    return item ? item->data(0, KeyRole).toString() : QString();
}

void frmTasks::Task_Do() {
    const QString key = selectedKey();
    const TaskPick task = Task_Pick(m_trainer.app, key);
    if (task.Kind == TaskKind::None)
        return;
    // The page and the unit come first: a unit that cannot be loaded leaves the task.
    if (!m_port.task_Prepare(task))
        return;
    if (m_trainer.app.DeleteAfterRun == 1)
        Task_Delete(key);
    close();
    m_port.task_Start(task.Kind);
}

void frmTasks::Task_Delete(const QString &key) {
    ::Task_Delete(m_trainer.app, key.isEmpty() ? selectedKey() : key);
    Tasks_Load();
}

void frmTasks::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive && isVisible())
        close();
}

void frmTasks::closeEvent(QCloseEvent *event) {
    m_trainer.app.DeleteAfterRun = chkDelete->isChecked() ? 1 : 0;
    m_wasActive = false;
    QDialog::closeEvent(event);
}
