#include "assistant/files/widgets/frmFileHandler.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/InputBox.h"
#include "shared/ui/Twips.h"
#include "trainer/units/VocTable.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace AssistantFiles {

namespace {

constexpr int kWidthTwips = 9120;
constexpr int kTreeWidthTwips = 2835;

// True when path is folder or lies below it, by the text of the clean paths (what the
// tree shows; the rules check canonical paths).
bool textInside(const QString &path, const QString &folder) {
    return path == folder || folder == u"/" || (path.startsWith(folder) && path.size() > folder.size() &&
                                                path[folder.size()] == u'/');
}

// The folder tree of a dialog that stays in the learner's folder shows the way down to it
// and what lies inside it.
class FolderFilter : public QSortFilterProxyModel {
public:
    FolderFilter(QString userDir, QObject *parent) : QSortFilterProxyModel(parent), m_userDir(std::move(userDir)) {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
        if (m_userDir.isEmpty())
            return true;
        auto *model = static_cast<QFileSystemModel *>(sourceModel());
        const QString path = QDir::cleanPath(model->filePath(model->index(row, 0, parent)));
        return textInside(path, m_userDir) || textInside(m_userDir, path);
    }

private:
    QString m_userDir;
};

} // namespace

// The file list: the entries of the folder shown, name and date.
class FileListModel : public QAbstractTableModel {
public:
    explicit FileListModel(QObject *parent) : QAbstractTableModel(parent) {
        m_icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    }
    void setEntries(QList<FileListEntry> entries) {
        beginResetModel();
        m_entries = std::move(entries);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_entries.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= m_entries.size())
            return {};
        const FileListEntry &entry = m_entries[index.row()];
        if (role == Qt::DisplayRole)
            return index.column() == 0 ? entry.Name : entry.Date;
        if (role == Qt::DecorationRole && index.column() == 0)
            return m_icon;
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return LangText(section == 0 ? 887 : 888);
    }

private:
    QList<FileListEntry> m_entries;
    QIcon m_icon;
};

// The input box of new folder and rename.
class frmFileHandler::DialogAsk : public FileDialogAsk {
public:
    explicit DialogAsk(QWidget &dialog) : m_dialog(dialog) {}
    std::optional<QString> askText(const QString &prompt, const QString &title, const QString &proposed) override {
        return InputBox_Ask(&m_dialog, prompt, title, proposed);
    }

private:
    QWidget &m_dialog;
};

frmFileHandler::frmFileHandler(FileDialogRequest request, FileDialogActions *actions, QWidget *parent)
    : QDialog(parent), m_ask(std::make_unique<DialogAsk>(*this)) {
    setObjectName(QStringLiteral("frmFileHandler"));
    setWindowTitle(QStringLiteral("Dateidialog"));
    setModal(true);
    if (request.UserDir.size() > 1)
        request.UserDir = QDir::cleanPath(request.UserDir);
    m_handler = std::make_unique<FileHandler>(std::move(request), *m_ask, actions);
    buildControls();
    Texts_Set();
    m_handler->open();
    showState();
    resize(Twips_ToPixels(kWidthTwips), Twips_ToPixels(m_handler->purpose().HeightTwips));
    Forms_CentreOnScreen(this);
}

frmFileHandler::~frmFileHandler() = default;

void frmFileHandler::buildControls() {
    const FileDialogPurposeInfo &purpose = m_handler->purpose();
    const FileDialogRequest &request = m_handler->request();
    auto *layout = new QVBoxLayout(this);

    tbToolBar = new QToolBar(this);
    tbToolBar->setIconSize(QSize(Pixels_Scaled(16), Pixels_Scaled(16)));
    const auto addButton = [this](QStyle::StandardPixmap pixmap, const char *theme, void (FileHandler::*call)()) {
        QAction *action = tbToolBar->addAction(QIcon::fromTheme(QString::fromLatin1(theme), style()->standardIcon(pixmap)),
                                               QString());
        connect(action, &QAction::triggered, this, [this, call] { run(call); });
        m_buttons.append(action);
    };
    const auto addSeparator = [this] { m_buttons.append(nullptr), tbToolBar->addSeparator(); };
    addButton(QStyle::SP_ArrowBack, "go-previous", &FileHandler::back);
    addButton(QStyle::SP_FileDialogToParent, "go-up", &FileHandler::up);
    addSeparator();
    addButton(QStyle::SP_FileDialogNewFolder, "folder-new", &FileHandler::createFolder);
    addButton(QStyle::SP_TrashIcon, "edit-delete", &FileHandler::deleteFile);
    addButton(QStyle::SP_FileDialogDetailedView, "edit-rename", &FileHandler::renameFile);
    addSeparator();
    addButton(QStyle::SP_DialogDiscardButton, "edit-cut", &FileHandler::cutFile);
    addButton(QStyle::SP_FileDialogContentsView, "edit-copy", &FileHandler::copyFile);
    addButton(QStyle::SP_DialogSaveButton, "edit-paste", &FileHandler::paste);
    addSeparator();
    cmdView = new QToolButton(tbToolBar);
    cmdView->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    cmdView->setPopupMode(QToolButton::InstantPopup);
    auto *views = new QMenu(cmdView);
    for (int i = 0; i < 4; ++i) {
        QAction *action = views->addAction(QString());
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, i] { setView(FileListView(i)); });
    }
    cmdView->setMenu(views);
    m_buttons.append(tbToolBar->addWidget(cmdView));
    layout->addWidget(tbToolBar);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    cboPlaces = new QComboBox(left);
    m_places = FileDialog_Places(QDir::homePath(), request.DataRoot, request.UserDir);
    for (const FilePlace &place : m_places)
        cboPlaces->addItem(place.TextNo ? LangText(place.TextNo) : place.Label, place.Path);
    connect(cboPlaces, &QComboBox::activated, this, &frmFileHandler::placeChosen);
    leftLayout->addWidget(cboPlaces);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QStringLiteral("/"));
    m_folderFilter = new FolderFilter(purpose.InsideUserDir ? request.UserDir : QString(), this);
    m_folderFilter->setSourceModel(m_folders);
    tvFolders = new QTreeView(left);
    tvFolders->setModel(m_folderFilter);
    tvFolders->setRootIndex(m_folderFilter->mapFromSource(m_folders->index(QStringLiteral("/"))));
    tvFolders->setHeaderHidden(true);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        tvFolders->hideColumn(column);
    connect(tvFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) { folderClicked(index); });
    // The model reads the folders on the way to the one shown only after it was asked for
    // them: the tree scrolls to it again as each of them arrives, so it is always in view.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this,
            [this] { tvFolders->scrollTo(tvFolders->currentIndex(), QAbstractItemView::PositionAtCenter); });
    leftLayout->addWidget(tvFolders);

    m_files = new FileListModel(this);
    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    lvIcons = new QListView(right);
    lvDetails = new QTreeView(right);
    lvDetails->setRootIsDecorated(false);
    lvDetails->setUniformRowHeights(true);
    lvDetails->setItemsExpandable(false);
    for (QAbstractItemView *list : {static_cast<QAbstractItemView *>(lvIcons), static_cast<QAbstractItemView *>(lvDetails)}) {
        list->setModel(m_files);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &index) { fileClicked(index); });
        connect(list, &QAbstractItemView::doubleClicked, this, &frmFileHandler::fileDoubleClicked);
        rightLayout->addWidget(list);
    }
    lvDetails->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvDetails->header()->setStretchLastSection(false);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setSizes({Twips_ToPixels(kTreeWidthTwips), Twips_ToPixels(kWidthTwips - kTreeWidthTwips)});
    layout->addWidget(splitter, 1);

    auto *bottom = new QGridLayout;
    auto *nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("LblFileName"));
    txtFileName = new QLineEdit(this);
    txtFileName->setReadOnly(!purpose.NameEditable);
    nameLabel->setBuddy(txtFileName);
    connect(txtFileName, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_handler->fileNameEdited(text);
        showState();
    });
    // Enter in the name box presses OK while it is enabled: the dialog's default button
    // does it where OK is the default, the box itself where it is not.
    if (!purpose.OkIsDefault)
        connect(txtFileName, &QLineEdit::returnPressed, this, [this] {
            if (m_handler->controls().OkEnabled)
                okClicked();
        });
    cmdOK = new QPushButton(this);
    cmdOK->setAutoDefault(purpose.OkIsDefault);
    cmdOK->setDefault(purpose.OkIsDefault);
    connect(cmdOK, &QPushButton::clicked, this, &frmFileHandler::okClicked);
    auto *typeLabel = new QLabel(this);
    typeLabel->setObjectName(QStringLiteral("LblFileType"));
    cboFileType = new QComboBox(this);
    typeLabel->setBuddy(cboFileType);
    cmdCancel = new QPushButton(this);
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(nameLabel, 0, 0);
    bottom->addWidget(txtFileName, 0, 1);
    bottom->addWidget(cmdOK, 0, 2);
    bottom->addWidget(typeLabel, 1, 0);
    bottom->addWidget(cboFileType, 1, 1);
    bottom->addWidget(cmdCancel, 1, 2);
    layout->addLayout(bottom);

    if (purpose.ShowsOnlyUnknown) {
        CheckOnlyUnknown = new QCheckBox(this);
        connect(CheckOnlyUnknown, &QCheckBox::toggled, this, [this](bool checked) {
            if (m_showing)
                return;
            m_handler->onlyUnknownToggled(checked);
            showState();
        });
        layout->addWidget(CheckOnlyUnknown);
    }
    if (purpose.ShowsProperties) {
        Frame = new QGroupBox(this);
        auto *grid = new QGridLayout(Frame);
        auto *descriptionLabel = new QLabel(Frame);
        descriptionLabel->setObjectName(QStringLiteral("LblDescription"));
        txtDescription = new QLineEdit(Frame);
        txtDescription->setText(FileDialog_CleanExportBox(request.ExportDescription, false, nullptr));
        descriptionLabel->setBuddy(txtDescription);
        auto *notesLabel = new QLabel(Frame);
        notesLabel->setObjectName(QStringLiteral("LblNotes"));
        txtNotes = new QPlainTextEdit(Frame);
        txtNotes->setFixedHeight(Twips_ToPixels(1100));
        txtNotes->setPlainText(
            FileDialog_CleanExportBox(Text_DecodeLineBreaks(request.ExportNotes), true, nullptr));
        notesLabel->setBuddy(txtNotes);
        auto *hint = new QLabel(Frame);
        hint->setObjectName(QStringLiteral("LblHint"));
        hint->setWordWrap(true);
        grid->addWidget(descriptionLabel, 0, 0);
        grid->addWidget(txtDescription, 0, 1);
        grid->addWidget(notesLabel, 1, 0, Qt::AlignTop);
        grid->addWidget(txtNotes, 1, 1);
        grid->addWidget(hint, 2, 0, 1, 2);
        connect(txtDescription, &QLineEdit::textChanged, this, [this] { cleanExportBox(false); });
        connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] { cleanExportBox(true); });
        layout->addWidget(Frame);
    }
    setView(FileListView::Details);
}

void frmFileHandler::Texts_Set() {
    const FileDialogPurposeInfo &purpose = m_handler->purpose();
    setWindowTitle(LangText(purpose.CaptionTextNo));
    cmdOK->setText(LangText(purpose.OkTextNo));
    cmdCancel->setText(LangText(886));
    findChild<QLabel *>(QStringLiteral("LblFileName"))->setText(LangText(878));
    findChild<QLabel *>(QStringLiteral("LblFileType"))->setText(LangText(879));
    cboFileType->addItem(LangText(purpose.FileTypeTextNo));
    static constexpr TextNoRun tips(889, 8); // back, up, new folder, delete, rename, cut, copy, paste
    const int buttons[] = {ButtonBack, ButtonUp, ButtonNewFolder, ButtonDelete,
                           ButtonRename, ButtonCut, ButtonCopy, ButtonPaste};
    for (int i = 0; i < 8; ++i) {
        toolButton(buttons[i])->setToolTip(LangText(tips[i]));
        toolButton(buttons[i])->setText(LangText(tips[i]));
    }
    cmdView->setToolTip(LangText(988));
    static constexpr TextNoRun viewTexts(989, 4); // large icons, small icons, list, details
    const QList<QAction *> views = cmdView->menu()->actions();
    for (int i = 0; i < views.size(); ++i)
        views[i]->setText(LangText(viewTexts[i]));
    if (CheckOnlyUnknown)
        CheckOnlyUnknown->setText(LangText(880));
    if (Frame) {
        Frame->setTitle(LangText(881));
        findChild<QLabel *>(QStringLiteral("LblDescription"))->setText(LangText(882));
        findChild<QLabel *>(QStringLiteral("LblNotes"))->setText(LangText(883));
        findChild<QLabel *>(QStringLiteral("LblHint"))->setText(LangText(884));
    }
}

QAction *frmFileHandler::toolButton(int number) const {
    if (number < 1 || number > m_buttons.size())
        return nullptr;
    return m_buttons[number - 1];
}

QAbstractItemView *frmFileHandler::fileList() const {
    if (m_view == FileListView::Details)
        return lvDetails;
    return lvIcons;
}

void frmFileHandler::setView(FileListView view) {
    m_view = view;
    const int icon = view == FileListView::LargeIcons ? 32 : 16;
    lvIcons->setViewMode(view == FileListView::LargeIcons ? QListView::IconMode : QListView::ListMode);
    lvIcons->setFlow(view == FileListView::List ? QListView::TopToBottom : QListView::LeftToRight);
    lvIcons->setWrapping(view != FileListView::Details);
    lvIcons->setResizeMode(QListView::Adjust);
    lvIcons->setIconSize(QSize(Pixels_Scaled(icon), Pixels_Scaled(icon)));
    lvIcons->setVisible(view != FileListView::Details);
    lvDetails->setVisible(view == FileListView::Details);
    const QList<QAction *> views = cmdView->menu()->actions();
    for (int i = 0; i < views.size(); ++i)
        views[i]->setChecked(i == int(view));
    const int selected = m_handler->selected();
    const QSignalBlocker block(fileList()->selectionModel());
    fileList()->setCurrentIndex(selected >= 0 ? m_files->index(selected, 0) : QModelIndex());
}

void frmFileHandler::showState() {
    m_showing = true;
    if (m_listVersion != m_handler->listVersion()) {
        m_listVersion = m_handler->listVersion();
        m_files->setEntries(m_handler->entries());
    }
    const FileHandlerControls &controls = m_handler->controls();
    toolButton(ButtonBack)->setEnabled(controls.BackEnabled);
    toolButton(ButtonUp)->setEnabled(controls.UpEnabled);
    for (int button : {ButtonDelete, ButtonRename, ButtonCut, ButtonCopy})
        toolButton(button)->setEnabled(controls.FileButtonsEnabled);
    toolButton(ButtonPaste)->setEnabled(controls.PasteEnabled);
    if (txtFileName->text() != controls.FileName)
        txtFileName->setText(controls.FileName);
    cmdOK->setEnabled(controls.OkEnabled);
    if (CheckOnlyUnknown) {
        CheckOnlyUnknown->setEnabled(controls.OnlyUnknownEnabled);
        CheckOnlyUnknown->setChecked(controls.OnlyUnknownChecked);
    }
    for (QAbstractItemView *list : {static_cast<QAbstractItemView *>(lvIcons), static_cast<QAbstractItemView *>(lvDetails)}) {
        const QSignalBlocker block(list->selectionModel());
        const int selected = m_handler->selected();
        if (selected >= 0)
            list->setCurrentIndex(m_files->index(selected, 0));
        else
            list->selectionModel()->clear();
    }
    showFolderInTree();
    const int place = FileDialog_PlaceOf(m_places, m_handler->folder());
    if (place >= 0)
        cboPlaces->setCurrentIndex(place);
    m_showing = false;
}

void frmFileHandler::showFolderInTree() {
    const QModelIndex index = m_folderFilter->mapFromSource(m_folders->index(m_handler->folder()));
    const QSignalBlocker block(tvFolders->selectionModel());
    if (tvFolders->currentIndex() != index) {
        tvFolders->setCurrentIndex(index);
        tvFolders->scrollTo(index);
    }
}

void frmFileHandler::run(void (FileHandler::*call)()) {
    (m_handler.get()->*call)();
    showState();
}

void frmFileHandler::folderClicked(const QModelIndex &index) {
    if (m_showing || !index.isValid())
        return;
    folderChosen(m_folders->filePath(m_folderFilter->mapToSource(index)));
}

void frmFileHandler::folderChosen(const QString &folder) {
    m_handler->folderChosen(folder);
    showState();
}

void frmFileHandler::placeChosen(int index) {
    if (index < 0 || index >= m_places.size())
        return;
    if (!m_places[index].Ready) {
        Message_Show(MessageIcon::Error, LangText(519));
        showState(); // back to the place of the folder shown
        return;
    }
    m_handler->folderChosen(m_places[index].Path);
    showState();
}

void frmFileHandler::fileClicked(const QModelIndex &index) {
    if (m_showing)
        return;
    m_handler->fileSelected(index.isValid() ? index.row() : -1);
    showState();
}

void frmFileHandler::fileDoubleClicked(const QModelIndex &index) {
    if (!index.isValid() || m_handler->entries().isEmpty())
        return;
    m_handler->fileSelected(index.row());
    showState();
    const FileHandlerControls &controls = m_handler->controls();
    if (!controls.FileName.isEmpty() && controls.OkEnabled &&
        QFileInfo::exists(QDir(m_handler->folder()).filePath(controls.FileName)))
        okClicked();
}

void frmFileHandler::cleanExportBox(bool notes) {
    bool refused = false;
    if (notes) {
        const QString text = txtNotes->toPlainText();
        const QString clean = FileDialog_CleanExportBox(text, true, &refused);
        if (clean != text) {
            QTextCursor cursor = txtNotes->textCursor();
            const int position = std::max(0, int(cursor.position() - (text.size() - clean.size())));
            const QSignalBlocker block(txtNotes);
            txtNotes->setPlainText(clean);
            cursor = txtNotes->textCursor();
            cursor.setPosition(std::min(position, int(clean.size())));
            txtNotes->setTextCursor(cursor);
        }
    } else {
        const QString text = txtDescription->text();
        const QString clean = FileDialog_CleanExportBox(text, false, &refused);
        if (clean != text) {
            const int position = std::max(0, int(txtDescription->cursorPosition() - (text.size() - clean.size())));
            const QSignalBlocker block(txtDescription);
            txtDescription->setText(clean);
            txtDescription->setCursorPosition(std::min(position, int(clean.size())));
        }
    }
    if (refused)
        QApplication::beep();
}

void frmFileHandler::okClicked() {
    const bool closes = m_handler->ok(txtDescription ? txtDescription->text() : QString(),
                                      txtNotes ? txtNotes->toPlainText() : QString());
    showState();
    if (closes)
        accept();
}

FileDialogResult frmFileHandler::fileResult() const {
    return m_handler->result();
}

FileDialogResult FileDialog_Run(const FileDialogRequest &request, FileDialogActions *actions, QWidget *parent) {
    frmFileHandler dialog(request, actions, parent);
    dialog.exec();
    return dialog.fileResult();
}

} // namespace AssistantFiles
