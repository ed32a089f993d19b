#include "trainer/study/widgets/frmOptionHandler.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/startup/Trainer.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Over the window it belongs to, or else in the middle of the screen.
void centreOnScreen(QWidget *window) {
    if (QWidget *over = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(over->frameGeometry().center());
        window->move(frame.topLeft());
    } else {
        Forms_CentreOnScreen(window);
    }
}

} // namespace

frmOptionHandler::frmOptionHandler(Mode mode, OptionSetKind kind, const QString &optionsDir, const QString &line,
                                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_mode(mode), m_kind(kind), m_optionsDir(optionsDir), m_line(line) {
    setObjectName(QStringLiteral("frmOptionHandler"));
    setModal(true);
    setWindowTitle(LangText(710));

    auto *layout = new QVBoxLayout(this);
    const int margin = Twips_ToPixels(180);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(Twips_ToPixels(60));

    lblLabel = new QLabel(this);
    lblLabel->setObjectName(QStringLiteral("lblLabel"));
    lblLabel->setTextFormat(Qt::PlainText);
    lblLabel->setWordWrap(true);
    layout->addWidget(lblLabel);

    txtFileName = new ManagerLineEdit(&ManagerBox_FileNameFilter, this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    lblLabel->setBuddy(txtFileName);
    layout->addWidget(txtFileName);

    lstOptionFiles = new QListWidget(this);
    lstOptionFiles->setObjectName(QStringLiteral("lstOptionFiles"));
    lstOptionFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    lstOptionFiles->setMinimumHeight(Twips_ToPixels(2700));
    layout->addWidget(lstOptionFiles, 1);

    layout->addSpacing(Twips_ToPixels(60));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Twips_ToPixels(90));
    buttons->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        cmdAction[i] = new QPushButton(this);
        cmdAction[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        cmdAction[i]->setMinimumWidth(Twips_ToPixels(1335));
        cmdAction[i]->setAutoDefault(false);
        buttons->addWidget(cmdAction[i]);
        connect(cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
    }
    layout->addLayout(buttons);
    cmdAction[0]->setDefault(true);

    connect(txtFileName, &ManagerLineEdit::userEdited, this, &frmOptionHandler::txtFileName_Change);
    // A click, or choosing an entry with the keys, copies its name into the name box.
    connect(lstOptionFiles, &QListWidget::itemSelectionChanged, this,
            [this] { lstOptionFiles_Click(chosenSet()); });

    GUI_Initialize();
    Files_LoadToList();
}

void frmOptionHandler::GUI_Initialize() {
    lblLabel->setText(LangText(711));
    txtFileName->setRefusalNote(LangText(2190));
    cmdAction[0]->setText(LangText(712));
    cmdAction[1]->setText(LangText(713));
    cmdAction[2]->setText(LangText(714));
    if (m_mode == Mode::Save) {
        setWindowTitle(LangText(142));
        cmdAction[0]->setText(LangText(143));
    } else {
        setWindowTitle(LangText(607));
        txtFileName->setEnabled(false);
    }
    cmdAction[0]->setEnabled(false);
    cmdAction[1]->setEnabled(false);

    // A fixed border: the width is the dialog's, the height what the controls need.
    const int width = Twips_ToPixels(5400);
    setFixedWidth(width);
    layout()->activate();
    setFixedHeight(std::max(layout()->totalSizeHint().height(), layout()->totalMinimumSize().height()));
    centreOnScreen(this);
    if (m_mode == Mode::Save)
        txtFileName->setFocus();
    else
        lstOptionFiles->setFocus();
}

void frmOptionHandler::Files_LoadToList() {
    const QSignalBlocker block(lstOptionFiles);
    lstOptionFiles->clear();
    lstOptionFiles->addItems(OptionSet_List(m_optionsDir, m_kind));
    lstOptionFiles->setCurrentRow(-1);
}

QListWidgetItem *frmOptionHandler::chosenSet() const {
    const QList<QListWidgetItem *> selected = lstOptionFiles->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

void frmOptionHandler::txtFileName_Change(const QString &text) {
    if (m_mode != Mode::Save)
        return;
    cmdAction[0]->setEnabled(!text.isEmpty());
    // Delete acts on the chosen set; once the box names another one, none is chosen.
    QListWidgetItem *chosen = chosenSet();
    if (chosen && chosen->text() != text) {
        const QSignalBlocker block(lstOptionFiles);
        lstOptionFiles->setCurrentRow(-1);
        lstOptionFiles->clearSelection();
        cmdAction[1]->setEnabled(false);
    }
}

void frmOptionHandler::lstOptionFiles_Click(QListWidgetItem *item) {
    if (!item)
        return;
    txtFileName->setText(item->text());
    cmdAction[0]->setEnabled(m_mode == Mode::Save);
    cmdAction[1]->setEnabled(true);
}

void frmOptionHandler::cmdAction_Click(int index) {
    switch (index) {
    case 0:
        if (m_mode == Mode::Save)
            OptionFile_Save();
        break;
    case 1:
        if (QListWidgetItem *chosen = chosenSet())
            OptionFile_Delete(chosen->text(), true);
        break;
    default:
        reject();
        break;
    }
}

void frmOptionHandler::OptionFile_Save() {
    const QString name = txtFileName->text();
    if (name.isEmpty())
        return;
    const OptionSaveResult result = ::OptionFile_Save(m_optionsDir, m_kind, name, m_line);
    switch (result.status) {
    case OptionSaveStatus::Saved:
        m_savedName = result.savedName;
        accept();
        return;
    case OptionSaveStatus::InvalidName:
        txtFileName->setFocus();
        txtFileName->selectAll();
        return;
    case OptionSaveStatus::Declined:
    case OptionSaveStatus::Failed:
        // The dialog stays: another name can be given, nothing was lost.
        txtFileName->setFocus();
        return;
    }
}

void frmOptionHandler::OptionFile_Delete(const QString &name, bool ask) {
    switch (::OptionFile_Delete(m_optionsDir, m_kind, name, ask)) {
    case OptionDeleteStatus::Declined:
        return;
    case OptionDeleteStatus::Failed:
        reject();
        return;
    case OptionDeleteStatus::Deleted:
    case OptionDeleteStatus::Refused: // gone or changed meanwhile: the list shows what is there now
        cmdAction[0]->setEnabled(false);
        cmdAction[1]->setEnabled(false);
        txtFileName->clear();
        Files_LoadToList();
        (m_mode == Mode::Save ? static_cast<QWidget *>(txtFileName) : lstOptionFiles)->setFocus();
        return;
    }
}

std::optional<QString> frmOptionHandler::OptionHandler_LoadSave(OptionSetKind kind, const QString &optionsDir,
                                                                const QString &line, QWidget *parent) {
    frmOptionHandler dialog(Mode::Save, kind, optionsDir, line, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.savedName();
}

void frmOptionHandler::OptionHandler_LoadManager(OptionSetKind kind, const QString &optionsDir, QWidget *parent) {
    frmOptionHandler dialog(Mode::Manage, kind, optionsDir, QString(), parent);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------

OptionDialogs::OptionDialogs(Trainer &trainer, QWidget *parent) : m_trainer(trainer), m_parent(parent) {}

QWidget *OptionDialogs::owner(QWidget *parent) const {
    if (parent)
        return parent->window();
    return m_parent.data();
}

std::optional<QString> OptionDialogs::OptionHandler_LoadSave(OptionSetKind kind, const QString &optionsDir,
                                                             const QString &line, QWidget *parent) {
    if (!m_trainer.isLoggedIn() || optionsDir.isEmpty())
        return std::nullopt;
    return frmOptionHandler::OptionHandler_LoadSave(kind, optionsDir, line, owner(parent));
}

void OptionDialogs::OptionHandler_LoadManager(OptionSetKind kind, const QString &optionsDir, QWidget *parent) {
    if (!m_trainer.isLoggedIn() || optionsDir.isEmpty())
        return;
    frmOptionHandler::OptionHandler_LoadManager(kind, optionsDir, owner(parent));
}
