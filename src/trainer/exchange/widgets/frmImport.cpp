#include "trainer/exchange/widgets/frmImport.h"

#include "shared/errors/Messages.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "trainer/exchange/SampleUnits.h"
#include "trainer/manager/widgets/ManagerViews.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kWidthTwips = 7200;
constexpr int kTreeHeightTwips = 3300;

} // namespace

frmImport::frmImport(const ExchangeWindowContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(LangText(640));
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(LangText(641), this);
    frame->setObjectName(QStringLiteral("Frame"));
    auto *frameLayout = new QVBoxLayout(frame);
    for (int i = 0; i < 3; ++i) {
        lblLabel[i] = new QLabel(frame);
        lblLabel[i]->setObjectName(QStringLiteral("lblLabel%1").arg(i));
        lblLabel[i]->setTextFormat(Qt::PlainText);
        lblLabel[i]->setWordWrap(true);
        lblLabel[i]->setText(LangText(TextNoRun(642, 3)[i]));
    }
    TreeView = new QTreeWidget(frame);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setMinimumHeight(Twips_ToPixels(kTreeHeightTwips));
    txtInfo = new QPlainTextEdit(frame);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->setFixedHeight(Twips_ToPixels(1000));
    // The label that leads to the online archive looks and acts like a link.
    QLabel *archive = lblLabel[2];
    archive->setCursor(Qt::PointingHandCursor);
    QFont linkFont = archive->font();
    linkFont.setUnderline(true);
    archive->setFont(linkFont);
    QPalette linkPalette = archive->palette();
    linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Link));
    archive->setPalette(linkPalette);
    archive->installEventFilter(this);
    frameLayout->addWidget(lblLabel[0]);
    frameLayout->addWidget(TreeView, 1);
    frameLayout->addWidget(lblLabel[1]);
    frameLayout->addWidget(txtInfo);
    frameLayout->addWidget(archive);
    layout->addWidget(frame, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) {
        cmdAction[i] = new QPushButton(LangText(TextNoRun(645, 3)[i]), this);
        cmdAction[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        cmdAction[i]->setAutoDefault(false);
        buttons->addWidget(cmdAction[i]);
    }
    layout->addLayout(buttons);
    connect(cmdAction[0], &QPushButton::clicked, this, &frmImport::File_ImportToEditor);
    connect(cmdAction[1], &QPushButton::clicked, this, &frmImport::File_ImportToUserDir);
    connect(cmdAction[2], &QPushButton::clicked, this, &QDialog::reject);
    connect(TreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { TreeView_NodeClick(item); });
    connect(TreeView, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (Samples_IsUnit(item->data(0, kKeyRole).toString()))
            File_ImportToEditor();
    });

    TreeView_LoadDatabase();
    TreeView_NodeClick(nullptr);
    // Wide enough for the longest unit's name.
    TreeView->resizeColumnToContents(0);
    const int treeWidth = TreeView->columnWidth(0) + Pixels_Scaled(80);
    resize(std::max(Twips_ToPixels(kWidthTwips), treeWidth), sizeHint().height());
    Forms_CentreOnScreen(this);
}

bool frmImport::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lblLabel[2] && event->type() == QEvent::MouseButtonRelease) {
        reject();
        Web_OpenPage(m_context.German ? 2 : 3);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmImport::TreeView_LoadDatabase() {
    QHash<QString, QTreeWidgetItem *> items;
    const QIcon folder = ManagerPicture_Icon(ManagerPicture::Folder);
    const QIcon unit = ManagerPicture_Icon(ManagerPicture::Unit);
    for (const SampleNode &node : Samples_Tree()) {
        QTreeWidgetItem *parent = items.value(node.Parent);
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView);
        item->setText(0, node.Text);
        item->setData(0, kKeyRole, node.Key);
        item->setIcon(0, node.IsUnit ? unit : folder);
        item->setExpanded(node.Expanded);
        items.insert(node.Key, item);
    }
}

QString frmImport::selectedKey() const {
    const QTreeWidgetItem *item = TreeView->currentItem();
    return item ? item->data(0, kKeyRole).toString() : QString();
}

// File_ShowInfo and the import buttons, for the node chosen.
void frmImport::TreeView_NodeClick(QTreeWidgetItem *item) {
    const QString key = item ? item->data(0, kKeyRole).toString() : QString();
    txtInfo->setPlainText(Samples_Credit(key).join(u'\n'));
    const bool unit = Samples_IsUnit(key);
    cmdAction[0]->setEnabled(unit);
    cmdAction[1]->setEnabled(unit);
}

void frmImport::File_ImportToEditor() {
    const QString key = selectedKey();
    if (!Samples_IsUnit(key) || !m_context.Port)
        return;
    if (Samples_ImportToEditor(key, m_context.Opening, *m_context.Port)) {
        m_toEditor = true;
        accept();
    }
}

void frmImport::File_ImportToUserDir() {
    const QString key = selectedKey();
    if (!Samples_IsUnit(key) || !m_context.Port)
        return;
    const QString title = m_context.ProgramTitle;
    const auto confirm = [title](const QString &storedPath) {
        const QString question = LangText(649) + QStringLiteral("\n\"") + Path_ToNative(storedPath) +
                                 QStringLiteral("\"\n") + LangText(650);
        return Message_Ask(MessageIcon::Error, question, title, MessageButtons::YesNoDefaultNo) == MessageAnswer::Yes;
    };
    const SampleCopyResult result = Samples_ImportToUserDir(key, m_context.Opening, *m_context.Port, confirm);
    if (result.Outcome == ExchangeOutcome::Written)
        Message_Show(MessageIcon::Information,
                     LangText(648) + QStringLiteral("\n\"") + Path_ToNative(result.StoredPath) + u'"', title);
}
