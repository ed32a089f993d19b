#include "trainer/manager/widgets/frmFileHandler.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/InputBox.h"
#include "shared/ui/Twips.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/manager/widgets/ManagerViews.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 9120;
constexpr int kTreeWidthTwips = 2835;
constexpr int kButtonWidthTwips = 1335;
constexpr int kButtonHeightTwips = 375;
constexpr int kFrameHeightTwips = 1635;
constexpr int kEventPumpMs = 50; // events are let in at most this often during long steps

// The toolbar: button numbers with their pictures and tool tips; 0 stands for a separator.
struct ToolButton {
    int number;
    ManagerPicture picture;
    int tipTextNo;
};
constexpr ToolButton kToolButtons[] = {
    {ButtonUpperDir, ManagerPicture::UpperDir, TextNo(541)}, {ButtonNewFolder, ManagerPicture::NewFolder, TextNo(542)},
    {0, ManagerPicture::Folder, 0},                          {ButtonCut, ManagerPicture::Cut, TextNo(543)},
    {ButtonCopy, ManagerPicture::Copy, TextNo(544)},         {ButtonPaste, ManagerPicture::Paste, TextNo(545)},
    {ButtonDelete, ManagerPicture::Delete, TextNo(546)},     {ButtonRename, ManagerPicture::Rename, TextNo(547)},
    {0, ManagerPicture::Folder, 0},                          {ButtonRecords, ManagerPicture::Records, TextNo(548)},
};

void setPlain(QLabel *label, const QString &text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

} // namespace

// Passes everything that happens outside the dialog on to the opener's port, and does
// what belongs to the dialog itself: the focus of the file name box, and keeping the
// windows painted (without letting user input in) during long listings.
class frmFileHandler::DialogPort : public UnitManagerPort {
public:
    DialogPort(frmFileHandler &dialog, UnitManagerPort &outer) : m_dialog(dialog), m_outer(outer) {
        m_sincePump.start();
    }

    void status_Show(int textNo) override {
        m_outer.status_Show(textNo);
        pump(true);
    }
    void editor_New() override { m_outer.editor_New(); }
    void editor_ShowUnit(const VocTable &table) override { m_outer.editor_ShowUnit(table); }
    void editor_Close() override { m_outer.editor_Close(); }
    VocTable editor_Table() override { return m_outer.editor_Table(); }
    void recentFiles_Add(const QString &storedPath) override { m_outer.recentFiles_Add(storedPath); }
    void study_TakeUnit(const VocTable &table) override { m_outer.study_TakeUnit(table); }
    bool records_Renew(const QString &unit, const QString &lx1) override {
        return m_outer.records_Renew(unit, lx1);
    }
    void focus_FileName() override {
        m_dialog.focusFileName();
        m_outer.focus_FileName();
    }
    void select_FileName() override {
        m_dialog.focusFileName();
        m_dialog.txtFileName->selectAll();
        m_outer.select_FileName();
    }
    void editor_ShowFileName() override { m_outer.editor_ShowFileName(); }
    std::optional<QString> askText(const QString &prompt, const QString &title, const QString &defaultText) override {
        return InputBox_Ask(&m_dialog, prompt, title, defaultText);
    }
    void paths_Moved(const QString &oldStored, const QString &newStored) override {
        m_outer.paths_Moved(oldStored, newStored);
    }
    void records_Show(const QString &unitPath) override { m_outer.records_Show(unitPath); }
    void keepResponsive() override {
        m_outer.keepResponsive();
        pump(false);
    }

private:
    // A status text is painted at once; otherwise events run now and then.
    void pump(bool now) {
        if (!now && m_sincePump.elapsed() < kEventPumpMs)
            return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sincePump.restart();
    }

    frmFileHandler &m_dialog;
    UnitManagerPort &m_outer;
    QElapsedTimer m_sincePump;
};

template <typename F> void frmFileHandler::run(F &&call) {
    if (m_busy)
        return;
    m_busy = true;
    call();
    m_busy = false;
    ToolBarAndButtons_Show();
}

frmFileHandler::frmFileHandler(ManagerContext context, UnitManagerPort &port, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_port(std::make_unique<DialogPort>(*this, port)), m_manager(std::move(context), *m_port) {
    setObjectName(QStringLiteral("frmFileHandler"));
    buildControls();
    GUI_Initialize();
    FileStructure_Load();
}

frmFileHandler::~frmFileHandler() = default;

QAction *frmFileHandler::toolButton(int number) const {
    return number >= 0 && number < int(m_buttons.size()) ? m_buttons[size_t(number)] : nullptr;
}

void frmFileHandler::buildControls() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setIconSize(QSize(Pixels_Scaled(16), Pixels_Scaled(16)));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    for (const ToolButton &b : kToolButtons) {
        if (b.number == 0) {
            tbToolBar->addSeparator();
            continue;
        }
        QAction *action = tbToolBar->addAction(ManagerPicture_Icon(b.picture), QString());
        action->setObjectName(QStringLiteral("button%1").arg(b.number));
        const int number = b.number;
        connect(action, &QAction::triggered, this, [this, number] { toolButton_Click(number); });
        m_buttons[size_t(b.number)] = action;
    }

    tvTreeView = new QTreeWidget(this);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    tvTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    tvTreeView->setFixedWidth(Twips_ToPixels(kTreeWidthTwips));
    tvTreeView->installEventFilter(this);
    connect(tvTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { nodeChosen(current); });

    lvFileList = new QTreeWidget(this);
    lvFileList->setObjectName(QStringLiteral("lvFileList"));
    lvFileList->setColumnCount(4);
    lvFileList->setRootIsDecorated(false);
    lvFileList->setUniformRowHeights(true);
    lvFileList->setAllColumnsShowFocus(true);
    lvFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFileList->setSortingEnabled(false); // sorted by the unit manager, as text
    QHeaderView *header = lvFileList->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    lvFileList->installEventFilter(this);
    connect(lvFileList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { itemChosen(current); });
    connect(lvFileList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { itemChosen(item); });
    // Double click and Enter.
    connect(lvFileList, &QTreeWidget::itemActivated, this, [this] {
        if (m_manager.controls().ActionEnabled)
            cmdAction_Click(0);
    });
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        run([&] { m_manager.sortByColumn(section + 1); });
        Files_UnitsGetAll();
    });

    for (size_t i = 0; i < LblLabel.size(); ++i) {
        LblLabel[i] = new QLabel(this);
        LblLabel[i]->setObjectName(QStringLiteral("LblLabel%1").arg(i));
        LblLabel[i]->setTextFormat(Qt::PlainText);
    }

    txtFileName = new ManagerLineEdit(ManagerBox_FileNameFilter, this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    LblLabel[2]->setBuddy(txtFileName);
    connect(txtFileName, &ManagerLineEdit::userEdited, this,
            [this](const QString &text) { run([&] { m_manager.fileNameEdited(text); }); });
    connect(txtFileName, &QLineEdit::returnPressed, this, [this] {
        if (m_manager.controls().ActionEnabled)
            cmdAction_Click(0);
    });

    CheckTendency = new QCheckBox(this);
    CheckTendency->setObjectName(QStringLiteral("CheckTendency"));
    connect(CheckTendency, &QCheckBox::clicked, this,
            [this](bool checked) { run([&] { m_manager.tendencyToggled(checked); }); });
    CheckOnlyUnknown = new QCheckBox(this);
    CheckOnlyUnknown->setObjectName(QStringLiteral("CheckOnlyUnknown"));
    connect(CheckOnlyUnknown, &QCheckBox::clicked, this,
            [this](bool checked) { run([&] { m_manager.onlyUnknownToggled(checked); }); });

    for (size_t i = 0; i < cmdAction.size(); ++i) {
        QPushButton *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        // Enter belongs to the file name box and the list: no button is the default.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setMinimumSize(Twips_ToPixels(kButtonWidthTwips), Twips_ToPixels(kButtonHeightTwips));
        const int index = int(i);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdAction_Click(index); });
        cmdAction[i] = button;
    }

    Frame = new QGroupBox(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    txtDescription = new ManagerLineEdit(ManagerBox_DescriptionFilter, Frame);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setMaxLength(100);
    txtIntro = new ManagerTextEdit(ManagerBox_IntroFilter, Frame);
    txtIntro->setObjectName(QStringLiteral("txtIntro"));
    txtIntro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtIntro->setTabChangesFocus(true);
    txtIntro->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    LblLabel[0]->setBuddy(txtDescription);
    LblLabel[1]->setBuddy(txtIntro);
    connect(txtDescription, &ManagerLineEdit::userEdited, this, [this] { propertiesEdited(); });
    connect(txtIntro, &ManagerTextEdit::userEdited, this, [this] { propertiesEdited(); });

    // Layout: the toolbar; the tree beside the list with the name box, the check boxes and
    // the buttons below the list; the properties below everything.
    auto *lower = new QGridLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setHorizontalSpacing(Pixels_Scaled(6));
    lower->setVerticalSpacing(Pixels_Scaled(3));
    lower->addWidget(LblLabel[2], 0, 0);
    lower->addWidget(txtFileName, 0, 1);
    lower->addWidget(CheckTendency, 1, 1);
    lower->addWidget(CheckOnlyUnknown, 2, 1);
    lower->addWidget(cmdAction[0], 0, 2);
    lower->addWidget(cmdAction[1], 1, 2);
    lower->addWidget(cmdAction[2], 2, 2);
    lower->setColumnStretch(1, 1);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(Pixels_Scaled(4));
    right->addWidget(lvFileList, 1);
    right->addLayout(lower);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(Pixels_Scaled(3));
    body->addWidget(tvTreeView);
    body->addLayout(right, 1);

    auto *frameLayout = new QGridLayout(Frame);
    frameLayout->setContentsMargins(Pixels_Scaled(6), Pixels_Scaled(2), Pixels_Scaled(6), Pixels_Scaled(2));
    frameLayout->setHorizontalSpacing(Pixels_Scaled(6));
    frameLayout->setVerticalSpacing(Pixels_Scaled(2));
    frameLayout->addWidget(LblLabel[0], 0, 0);
    frameLayout->addWidget(txtDescription, 0, 1);
    frameLayout->addWidget(LblLabel[1], 1, 0, Qt::AlignTop);
    frameLayout->addWidget(txtIntro, 1, 1);
    frameLayout->addWidget(LblLabel[3], 2, 0, 1, 2);
    frameLayout->setRowStretch(1, 1);
    frameLayout->setColumnStretch(1, 1);
    Frame->setFixedHeight(Twips_ToPixels(kFrameHeightTwips));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(Pixels_Scaled(4), Pixels_Scaled(2), Pixels_Scaled(4), Pixels_Scaled(4));
    root->setSpacing(Pixels_Scaled(3));
    root->addWidget(tbToolBar);
    root->addLayout(body, 1);
    root->addWidget(Frame);
}

void frmFileHandler::GUI_Initialize() {
    setWindowTitle(LangText(540));
    for (const ToolButton &b : kToolButtons)
        if (b.number != 0)
            m_buttons[size_t(b.number)]->setToolTip(LangText(b.tipTextNo));
    setPlain(LblLabel[0], LangText(557));
    setPlain(LblLabel[1], LangText(558));
    setPlain(LblLabel[2], LangText(549));
    setPlain(LblLabel[3], LangText(559));
    CheckTendency->setText(LangText(550));
    CheckOnlyUnknown->setText(LangText(551));
    cmdAction[1]->setText(LangText(553));
    Frame->setTitle(LangText(556));
    lvFileList->setHeaderLabels({LangText(536), LangText(537), LangText(538), LangText(539)});
    QHeaderView *header = lvFileList->header();
    const QFontMetrics metrics(lvFileList->font());
    // The date and count columns fit their headings and their widest contents.
    const int dateWidth = std::max(metrics.horizontalAdvance(QStringLiteral("88/88/8888")),
                                   metrics.horizontalAdvance(LangText(2140))) + 24;
    header->resizeSection(1, std::max(dateWidth, metrics.horizontalAdvance(LangText(537)) + 24));
    header->resizeSection(2, std::max(dateWidth, metrics.horizontalAdvance(LangText(538)) + 24));
    header->resizeSection(3, metrics.horizontalAdvance(LangText(539)) + 24);
    header->setSortIndicator(0, Qt::AscendingOrder);
    txtFileName->setRefusalNote(LangText(2190));
    txtFileName->setFocus();
}

void frmFileHandler::FileStructure_Load() {
    run([&] { m_manager.open(); });
    m_showing = true;
    m_nodes = ManagerTree_Fill(tvTreeView, m_manager.tree());
    m_showing = false;
    Files_UnitsGetAll();
}

void frmFileHandler::Files_ShowAll() {
    m_showing = true;
    m_nodes = ManagerTree_Fill(tvTreeView, m_manager.tree());
    // The selected folder (a new or renamed one among them) is shown open.
    const int node = m_manager.selectedNode();
    if (node >= 0 && node < m_nodes.size())
        for (QTreeWidgetItem *item = m_nodes[node]; item; item = item->parent())
            item->setExpanded(true);
    m_showing = false;
    Files_UnitsGetAll();
}

void frmFileHandler::Files_UnitsGetAll() {
    m_showing = true;
    ManagerList_Fill(lvFileList, m_manager);
    lvFileList->header()->setSortIndicator(m_manager.sortColumn() - 1, Qt::AscendingOrder);
    m_showing = false;
    ToolBarAndButtons_Show();
}

void frmFileHandler::selectCurrent() {
    m_showing = true;
    const int node = m_manager.selectedNode();
    if (node >= 0 && node < m_nodes.size() && tvTreeView->currentItem() != m_nodes[node])
        tvTreeView->setCurrentItem(m_nodes[node]);
    const int item = m_manager.selectedItem();
    QTreeWidgetItem *row = item >= 0 ? lvFileList->topLevelItem(item) : nullptr;
    if (row && lvFileList->currentItem() != row)
        lvFileList->setCurrentItem(row);
    m_showing = false;
}

void frmFileHandler::ToolBarAndButtons_Show() {
    const ManagerControls &c = m_manager.controls();
    m_showing = true;
    for (size_t n = 0; n < m_buttons.size(); ++n)
        if (m_buttons[n])
            m_buttons[n]->setEnabled(c.Button[n]);

    if (c.ActionTextNo != 0)
        cmdAction[0]->setText(LangText(c.ActionTextNo));
    cmdAction[0]->setEnabled(c.ActionEnabled);
    cmdAction[2]->setText(LangText(c.DetailsTextNo));

    txtFileName->setReadOnly(!c.FileNameEditable);
    QPalette names = txtFileName->palette();
    names.setColor(QPalette::Base, c.FileNameEditable ? palette().color(QPalette::Base) : QColor(0xC0, 0xC0, 0xC0));
    txtFileName->setPalette(names);
    if (txtFileName->text() != c.FileName)
        txtFileName->setText(c.FileName);

    CheckTendency->setVisible(c.TendencyVisible);
    CheckTendency->setEnabled(c.TendencyEnabled);
    CheckTendency->setChecked(c.TendencyChecked);
    CheckOnlyUnknown->setVisible(c.OnlyUnknownVisible);
    CheckOnlyUnknown->setEnabled(c.OnlyUnknownEnabled);
    CheckOnlyUnknown->setChecked(c.OnlyUnknownChecked);

    txtDescription->setReadOnly(c.PropertiesReadOnly);
    txtIntro->setReadOnly(c.PropertiesReadOnly);
    if (txtDescription->text() != c.Description)
        txtDescription->setText(c.Description);
    if (txtIntro->toPlainText() != c.Intro) {
        const QSignalBlocker block(txtIntro);
        txtIntro->setPlainText(c.Intro);
    }

    Frame->setVisible(c.DetailsShown);
    setFixedSize(Twips_ToPixels(kWidthTwips), Twips_ToPixels(c.HeightTwips));
    m_showing = false;
    selectCurrent();
}

void frmFileHandler::cmdAction_Click(int index) {
    if (m_busy)
        return;
    switch (index) {
    case 0: {
        bool closes = false;
        run([&] { closes = m_manager.action(); });
        if (closes)
            accept();
        break;
    }
    case 1:
        reject();
        break;
    case 2:
        run([&] { m_manager.toggleDetails(); });
        break;
    default:
        break;
    }
}

void frmFileHandler::toolButton_Click(int number) {
    switch (number) {
    case ButtonUpperDir: {
        const int before = m_manager.selectedNode();
        run([&] { m_manager.gotoUpperDir(); });
        if (m_manager.selectedNode() != before)
            Files_UnitsGetAll();
        break;
    }
    case ButtonRecords:
        run([&] { m_manager.showRecords(); });
        break;
    case ButtonCopy:
        run([&] { m_manager.copyUnit(); });
        break;
    case ButtonNewFolder:
    case ButtonCut:
    case ButtonPaste:
    case ButtonDelete:
    case ButtonRename:
        // These change the files: the tree and the list are shown anew afterwards.
        run([&] {
            if (number == ButtonNewFolder)
                m_manager.createFolder();
            else if (number == ButtonCut)
                m_manager.cutUnit();
            else if (number == ButtonPaste)
                m_manager.pasteUnit();
            else if (number == ButtonDelete)
                m_manager.deleteSelected();
            else
                m_manager.renameSelected();
        });
        Files_ShowAll();
        break;
    default:
        break;
    }
}

void frmFileHandler::nodeChosen(QTreeWidgetItem *item) {
    if (m_showing || m_busy || !item)
        return;
    const int node = item->data(0, Qt::UserRole).toInt();
    run([&] { m_manager.nodeClicked(node); });
    Files_UnitsGetAll();
}

void frmFileHandler::itemChosen(QTreeWidgetItem *item) {
    if (m_showing || m_busy || !item)
        return;
    const int row = lvFileList->indexOfTopLevelItem(item);
    run([&] { m_manager.itemClicked(row); });
}

void frmFileHandler::propertiesEdited() {
    if (m_showing)
        return;
    run([&] { m_manager.propertiesEdited(txtDescription->text(), txtIntro->toPlainText()); });
}

void frmFileHandler::focusFileName() { txtFileName->setFocus(Qt::OtherFocusReason); }

bool frmFileHandler::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && !m_showing && !m_busy) {
        // Coming back to the window (or from a menu) is no choice of a pane.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == tvTreeView)
                run([&] { m_manager.treeFocused(); });
            else if (watched == lvFileList)
                run([&] { m_manager.listFocused(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmFileHandler::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Forms_CentreOnScreen(this);
    // The file name box has the focus when it takes a name; otherwise the list.
    if (m_manager.controls().FileNameEditable)
        txtFileName->setFocus(Qt::ActiveWindowFocusReason);
    else
        lvFileList->setFocus(Qt::ActiveWindowFocusReason);
}

void frmFileHandler::done(int result) {
    if (!m_closed) {
        m_closed = true;
        m_manager.close();
    }
    QDialog::done(result);
}
