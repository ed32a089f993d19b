#include "trainer/exchange/widgets/frmFileExchange.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "trainer/exchange/HtmlExport.h"
#include "trainer/exchange/UnitFileExchange.h"
#include "trainer/manager/widgets/ManagerBoxes.h"
#include "trainer/manager/widgets/ManagerViews.h"
#include "trainer/units/UnitVersions.h"

#include <QButtonGroup>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidthTwips = 9000;
constexpr int kTreeWidthTwips = 3300;
constexpr int kListHeightTwips = 2800;
constexpr int kBoxHeightTwips = 900;
constexpr int kTitleMax = 100;

// The colour box's entries: the colour and its name.
struct NamedColour {
    const char *code;
    int textNo;
};
constexpr NamedColour kColours[] = {
    {"#000000", TextNo(2568)}, {"#00008B", TextNo(2569)}, {"#2F4F4F", TextNo(2570)}};

QString extensionOf(int format) {
    return format == frmFileExchange::FormatHtml ? QStringLiteral(".htm") : QStringLiteral(".lxu");
}

} // namespace

frmFileExchange::frmFileExchange(Mode mode, const ExchangeWindowContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_mode(mode), m_context(context) {
    setObjectName(QStringLiteral("frmFileExchange"));
    buildControls();
    Texts_Set();
    if (m_mode == Mode::Export)
        FontList_GetFonts();
    format_Change();
    Folder_Choose(QDir::homePath());
    resize(Twips_ToPixels(kWidthTwips), sizeHint().height());
    Forms_CentreOnScreen(this);
    txtFileName->setFocus();
}

void frmFileExchange::buildControls() {
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame"));
    auto *frameLayout = new QVBoxLayout(frame);

    auto *splitter = new QSplitter(Qt::Horizontal, frame);
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *foldersLabel = new QLabel(LangText(518), left);
    foldersLabel->setObjectName(QStringLiteral("lblFolders"));
    leftLayout->addWidget(foldersLabel);
    cboPlaces = new QComboBox(left);
    cboPlaces->setObjectName(QStringLiteral("cboPlaces"));
    foldersLabel->setBuddy(cboPlaces);
    m_places = FileDialog_Places(QDir::homePath(), m_context.Opening.DataRoot, m_context.UserDir);
    for (const FilePlace &place : m_places)
        cboPlaces->addItem(place.TextNo ? LangText(place.TextNo) : place.Label, place.Path);
    connect(cboPlaces, &QComboBox::activated, this, &frmFileExchange::placeChosen);
    leftLayout->addWidget(cboPlaces);
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QStringLiteral("/"));
    DirBox = new QTreeView(left);
    DirBox->setObjectName(QStringLiteral("DirBox"));
    DirBox->setModel(m_folders);
    DirBox->setRootIndex(m_folders->index(QStringLiteral("/")));
    DirBox->setHeaderHidden(true);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        DirBox->hideColumn(column);
    // The tree is read as it is opened: the chosen folder is shown once its parents are.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this] { folderTree_Show(); });
    connect(DirBox, &QTreeView::clicked, this,
            [this](const QModelIndex &index) { Folder_Choose(m_folders->filePath(index)); });
    leftLayout->addWidget(DirBox, 1);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    lblFolder = new QLabel(right);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setTextFormat(Qt::PlainText);
    lblFolder->setMinimumWidth(1);
    rightLayout->addWidget(lblFolder);
    lstFileList = new QListWidget(right);
    lstFileList->setObjectName(QStringLiteral("lstFileList"));
    lstFileList->setIconSize(QSize(Pixels_Scaled(16), Pixels_Scaled(16)));
    connect(lstFileList, &QListWidget::itemClicked, this, &frmFileExchange::fileClicked);
    connect(lstFileList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { fileClicked(item); });
    connect(lstFileList, &QListWidget::itemActivated, this, [this] {
        if (cmdButton[1]->isEnabled())
            action_Click();
    });
    rightLayout->addWidget(lstFileList, 1);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setSizes({Twips_ToPixels(kTreeWidthTwips), Twips_ToPixels(kWidthTwips - kTreeWidthTwips)});
    splitter->setMinimumHeight(Twips_ToPixels(kListHeightTwips));
    frameLayout->addWidget(splitter, 1);

    auto *bottom = new QGridLayout;
    auto *nameLabel = new QLabel(frame);
    nameLabel->setObjectName(QStringLiteral("lblFileName"));
    txtFileName = new ManagerLineEdit(ManagerBox_FileNameFilter, frame);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    nameLabel->setBuddy(txtFileName);
    connect(txtFileName, &ManagerLineEdit::textChanged, this, [this] { Buttons_Show(); });
    connect(txtFileName, &ManagerLineEdit::userEdited, this, [this] { Buttons_Show(); });
    connect(txtFileName, &ManagerLineEdit::returnPressed, this, [this] {
        if (cmdButton[1]->isEnabled())
            action_Click();
    });
    auto *formatLabel = new QLabel(frame);
    formatLabel->setObjectName(QStringLiteral("lblFormat"));
    cmbFormat = new QComboBox(frame);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    formatLabel->setBuddy(cmbFormat);
    connect(cmbFormat, &QComboBox::activated, this, [this] { format_Change(); });
    bottom->addWidget(nameLabel, 0, 0);
    bottom->addWidget(txtFileName, 0, 1);
    bottom->addWidget(formatLabel, 1, 0);
    bottom->addWidget(cmbFormat, 1, 1);
    bottom->setColumnStretch(1, 1);
    frameLayout->addLayout(bottom);
    layout->addWidget(frame, 1);

    Frame_Props[0] = new QGroupBox(this);
    Frame_Props[0]->setObjectName(QStringLiteral("Frame_Props0"));
    Frame_Props[0]->setLayout(new QVBoxLayout);
    Frame_Props[0]->layout()->addWidget(buildUnitProperties());
    Frame_Props[1] = new QGroupBox(this);
    Frame_Props[1]->setObjectName(QStringLiteral("Frame_Props1"));
    Frame_Props[1]->setLayout(new QVBoxLayout);
    Frame_Props[1]->layout()->addWidget(buildHtmlProperties());
    layout->addWidget(Frame_Props[0]);
    layout->addWidget(Frame_Props[1]);

    auto *buttons = new QHBoxLayout;
    cmdButton[3] = new QPushButton(this);
    cmdButton[2] = new QPushButton(this);
    buttons->addWidget(cmdButton[3]);
    buttons->addWidget(cmdButton[2]);
    buttons->addStretch();
    cmdButton[1] = new QPushButton(this);
    cmdButton[0] = new QPushButton(this);
    buttons->addWidget(cmdButton[1]);
    buttons->addWidget(cmdButton[0]);
    for (int i = 0; i < 4; ++i) {
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->setAutoDefault(false);
    }
    layout->addLayout(buttons);
    connect(cmdButton[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdButton[1], &QPushButton::clicked, this, &frmFileExchange::action_Click);
    connect(cmdButton[2], &QPushButton::clicked, this, &frmFileExchange::details_Toggle);
    connect(cmdButton[3], &QPushButton::clicked, this, [this] {
        m_wantsSamples = true;
        reject();
    });
    cmdButton[3]->setVisible(m_mode == Mode::Import);
    // Importing, the name comes from the list only: the box is locked and grey.
    if (m_mode == Mode::Import) {
        txtFileName->setReadOnly(true);
        QPalette grey = txtFileName->palette();
        grey.setColor(QPalette::Base, QColor(192, 192, 192));
        txtFileName->setPalette(grey);
    }
}

QWidget *frmFileExchange::buildUnitProperties() {
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *descriptionLabel = new QLabel(box);
    descriptionLabel->setObjectName(QStringLiteral("lblProperty0"));
    txtDescription = new ManagerLineEdit(ManagerBox_DescriptionFilter, box);
    txtDescription->setObjectName(QStringLiteral("txtProperty0"));
    txtDescription->setMaxLength(kTitleMax);
    descriptionLabel->setBuddy(txtDescription);
    auto *introLabel = new QLabel(box);
    introLabel->setObjectName(QStringLiteral("lblProperty1"));
    txtIntro = new ManagerTextEdit(ManagerBox_IntroFilter, box);
    txtIntro->setObjectName(QStringLiteral("txtProperty1"));
    txtIntro->setTabChangesFocus(true);
    txtIntro->setFixedHeight(Twips_ToPixels(kBoxHeightTwips));
    introLabel->setBuddy(txtIntro);
    const bool locked = m_mode == Mode::Import;
    txtDescription->setReadOnly(locked);
    txtIntro->setReadOnly(locked);
    grid->addWidget(descriptionLabel, 0, 0);
    grid->addWidget(txtDescription, 0, 1);
    grid->addWidget(introLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(txtIntro, 1, 1);
    return box;
}

QWidget *frmFileExchange::buildHtmlProperties() {
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *titleLabel = new QLabel(box);
    titleLabel->setObjectName(QStringLiteral("lblProperty2"));
    txtTitle = new ManagerLineEdit(ManagerBox_DescriptionFilter, box);
    txtTitle->setObjectName(QStringLiteral("txtProperty2"));
    txtTitle->setMaxLength(kTitleMax);
    titleLabel->setBuddy(txtTitle);
    auto *hintsLabel = new QLabel(box);
    hintsLabel->setObjectName(QStringLiteral("lblProperty3"));
    txtHints = new ManagerTextEdit(ManagerBox_IntroFilter, box);
    txtHints->setObjectName(QStringLiteral("txtProperty3"));
    txtHints->setTabChangesFocus(true);
    txtHints->setFixedHeight(Twips_ToPixels(kBoxHeightTwips));
    hintsLabel->setBuddy(txtHints);
    grid->addWidget(titleLabel, 0, 0);
    grid->addWidget(txtTitle, 0, 1, 1, 3);
    grid->addWidget(hintsLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(txtHints, 1, 1, 1, 3);

    auto *fontGroup = new QButtonGroup(box);
    for (int i = 0; i < 2; ++i) {
        optFont[i] = new QRadioButton(box);
        optFont[i]->setObjectName(QStringLiteral("optFont%1").arg(i));
        fontGroup->addButton(optFont[i], i);
        grid->addWidget(optFont[i], 2 + i, 0, 1, 4);
    }
    optFont[0]->setChecked(true);
    cmbTypeFace = new QComboBox(box);
    cmbTypeFace->setObjectName(QStringLiteral("cmbTypeFace"));
    cmbTypeSize = new QComboBox(box);
    cmbTypeSize->setObjectName(QStringLiteral("cmbTypeSize"));
    for (int size = 8; size <= 24; size += 2)
        cmbTypeSize->addItem(QString::number(size));
    cmbTypeColour = new QComboBox(box);
    cmbTypeColour->setObjectName(QStringLiteral("cmbTypeColour"));
    cmbTypeColour->setEditable(true);
    const QString labels[3] = {QStringLiteral("lblTypeFace"), QStringLiteral("lblTypeSize"),
                               QStringLiteral("lblTypeColour")};
    QComboBox *boxes[3] = {cmbTypeFace, cmbTypeSize, cmbTypeColour};
    auto *fontRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(box);
        label->setObjectName(labels[i]);
        label->setBuddy(boxes[i]);
        fontRow->addWidget(label);
        fontRow->addWidget(boxes[i], i == 0 ? 3 : 1);
    }
    grid->addLayout(fontRow, 4, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    connect(optFont[1], &QRadioButton::toggled, this, [this](bool custom) {
        cmbTypeFace->setEnabled(custom);
        cmbTypeSize->setEnabled(custom);
        cmbTypeColour->setEnabled(custom);
    });
    emit optFont[1]->toggled(false);
    return box;
}

void frmFileExchange::Texts_Set() {
    const bool import = m_mode == Mode::Import;
    setWindowTitle(LangText(import ? 490 : 494));
    findChild<QGroupBox *>(QStringLiteral("Frame"))->setTitle(LangText(import ? 492 : 495));
    cmdButton[1]->setText(LangText(import ? 491 : 512));
    cmdButton[0]->setText(LangText(1));
    cmdButton[3]->setText(LangText(498));
    findChild<QLabel *>(QStringLiteral("lblFileName"))->setText(LangText(497));
    findChild<QLabel *>(QStringLiteral("lblFormat"))->setText(LangText(499));
    cmbFormat->addItem(LangText(493) + QStringLiteral(" (*.lxu)"));
    if (!import)
        cmbFormat->addItem(LangText(496) + QStringLiteral(" (*.htm)"));
    Frame_Props[0]->setTitle(LangText(509));
    Frame_Props[1]->setTitle(LangText(501));
    const int labels[4] = {TextNo(510), TextNo(511), TextNo(502), TextNo(503)};
    for (int i = 0; i < 4; ++i)
        findChild<QLabel *>(QStringLiteral("lblProperty%1").arg(i))->setText(LangText(labels[i]));
    optFont[0]->setText(LangText(504));
    optFont[1]->setText(LangText(505));
    findChild<QLabel *>(QStringLiteral("lblTypeFace"))->setText(LangText(506));
    findChild<QLabel *>(QStringLiteral("lblTypeSize"))->setText(LangText(507));
    findChild<QLabel *>(QStringLiteral("lblTypeColour"))->setText(LangText(508));
    for (const NamedColour &colour : kColours)
        cmbTypeColour->addItem(QString::fromLatin1(colour.code) + QStringLiteral(" (") + LangText(colour.textNo) + u')');
}

// FontList_GetFonts: the system's fonts with a name, Arial chosen (or the first).
void frmFileExchange::FontList_GetFonts() {
    QStringList families;
    for (const QString &family : QFontDatabase::families())
        if (!family.trimmed().isEmpty())
            families.append(family);
    if (families.isEmpty())
        families.append(QStringLiteral("Arial"));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(families.begin(), families.end(), collator);
    cmbTypeFace->addItems(families);
}

// Arial, or the font the system shows for Arial (its metric twin), or the first.
int frmFileExchange::arialIndex() const {
    const int arial = cmbTypeFace->findText(QStringLiteral("arial"), Qt::MatchFixedString);
    if (arial >= 0)
        return arial;
    const QString twin = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    return cmbTypeFace->findText(twin, Qt::MatchFixedString);
}

void frmFileExchange::placeChosen(int index) {
    if (index < 0 || index >= m_places.size())
        return;
    if (!m_places[index].Ready || !QFileInfo(m_places[index].Path).isReadable()) {
        Message_Show(MessageIcon::Warning, LangText(519), m_context.ProgramTitle);
        Folder_Choose(m_folder); // back to the place of the folder shown
        return;
    }
    Folder_Choose(m_places[index].Path);
}

void frmFileExchange::Folder_Choose(const QString &folder) {
    const QString path = QDir::cleanPath(folder);
    if (!QFileInfo(path).isDir())
        return;
    m_folder = path;
    lblFolder->setText(QDir::toNativeSeparators(path));
    lblFolder->setToolTip(lblFolder->text());
    folderTree_Show();
    const int place = FileDialog_PlaceOf(m_places, path);
    if (place >= 0)
        cboPlaces->setCurrentIndex(place);
    Files_LoadList();
}

void frmFileExchange::folderTree_Show() {
    const QModelIndex index = m_folders->index(m_folder);
    if (!index.isValid())
        return;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        DirBox->expand(parent);
    DirBox->setCurrentIndex(index);
    DirBox->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

int frmFileExchange::format() const {
    return m_mode == Mode::Import ? FormatUnit : std::max(0, cmbFormat->currentIndex());
}

// The files of the chosen format in the folder, without their extension, sorted.
void frmFileExchange::Files_LoadList() {
    lstFileList->clear();
    const QString extension = extensionOf(format());
    QStringList names;
    const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QFileInfo &file : files)
        if (file.fileName().endsWith(extension, Qt::CaseInsensitive) && file.fileName().size() > extension.size())
            names.append(file.fileName().chopped(extension.size()));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    const QIcon icon = ManagerPicture_Icon(ManagerPicture::Unit);
    for (const QString &name : names)
        new QListWidgetItem(icon, name, lstFileList);
    if (m_mode == Mode::Import) {
        txtFileName->clear();
        txtDescription->clear();
        txtIntro->clear();
    }
    Buttons_Show();
}

// Choosing the format: its files, its properties frame, the properties filled from the
// editor's unit (and for the web page the font boxes set to Arial, 10, black).
void frmFileExchange::format_Change() {
    Files_LoadList();
    const bool html = format() == FormatHtml;
    const EditorState *editor = m_context.Opening.Editor;
    if (m_mode == Mode::Export && editor) {
        if (html) {
            txtTitle->setText(editor->Info.Description.left(kTitleMax));
            txtHints->setPlainText(editor->Info.Intro);
            cmbTypeFace->setCurrentIndex(std::max(0, arialIndex()));
            cmbTypeSize->setCurrentIndex(1);
            cmbTypeColour->setCurrentIndex(0);
        } else {
            txtDescription->setText(editor->Info.Description.left(kTitleMax));
            txtIntro->setPlainText(editor->Info.Intro);
        }
    }
    Buttons_Show();
}

void frmFileExchange::fileClicked(QListWidgetItem *item) {
    if (!item)
        return;
    txtFileName->setText(item->text());
    if (m_mode == Mode::Import)
        FileLXU_ShowProperties(item->text());
}

void frmFileExchange::FileLXU_ShowProperties(const QString &name) {
    if (name.trimmed().isEmpty()) {
        txtDescription->clear();
        return;
    }
    const QString path = Exchange_UnitPath(m_folder, name);
    const QString description = FileLXU_GetPropDescription(path);
    const QString intro = Text_DecodeLineBreaks(FileLXU_GetPropIntro(path));
    txtDescription->setText(description.isEmpty() ? LangText(520) : description);
    txtIntro->setPlainText(intro.isEmpty() ? LangText(521) : intro);
}

// The action button is enabled exactly when the name box holds something; the properties
// frame of the format is shown while the properties are.
void frmFileExchange::Buttons_Show() {
    cmdButton[1]->setEnabled(!txtFileName->text().trimmed().isEmpty());
    cmdButton[2]->setText(LangText(m_details ? 513 : 500));
    const bool html = format() == FormatHtml;
    Frame_Props[0]->setVisible(m_details && !html);
    Frame_Props[1]->setVisible(m_details && html);
}

void frmFileExchange::details_Toggle() {
    m_details = !m_details;
    Buttons_Show();
    adjustSize();
}

void frmFileExchange::action_Click() {
    if (txtFileName->text().trimmed().isEmpty())
        return;
    if (m_mode == Mode::Import)
        Import_BeginProcess();
    else if (format() == FormatHtml)
        Export_BeginProcessHTML();
    else
        Export_BeginProcess();
}

void frmFileExchange::Import_BeginProcess() {
    if (m_context.Port && ::Import_BeginProcess(m_folder, txtFileName->text(), m_context.Opening, *m_context.Port))
        accept();
}

void frmFileExchange::Export_BeginProcess() {
    if (!m_context.Port || !m_context.Opening.Editor)
        return;
    UnitInfo info = m_context.Opening.Editor->Info;
    info.Description = txtDescription->text();
    info.Intro = txtIntro->toPlainText();
    const QString title = m_context.ProgramTitle;
    const auto confirm = [title](const QString &path) {
        return Message_Ask(MessageIcon::Warning, Files_OverwriteQuestion(path), title, MessageButtons::YesNo) ==
               MessageAnswer::Yes;
    };
    const ExchangeResult result = ::Export_BeginProcess(m_folder, txtFileName->text(), m_context.Port->editor_Table(),
                                                        info, m_context.Opening.DataRoot, confirm);
    switch (result.Outcome) {
    case ExchangeOutcome::Written:
        accept();
        break;
    case ExchangeOutcome::InvalidName:
        Message_Show(MessageIcon::Warning, LangText(15), title);
        txtFileName->setFocus();
        break;
    case ExchangeOutcome::Refused:
        Message_Show(MessageIcon::Warning, LangText(514), title);
        break;
    case ExchangeOutcome::Declined:
        txtFileName->setFocus();
        txtFileName->selectAll();
        break;
    case ExchangeOutcome::Failed:
        break; // reported by the export
    }
}

void frmFileExchange::Export_BeginProcessHTML() {
    if (!m_context.Port)
        return;
    const QString title = m_context.ProgramTitle;
    HtmlPageValues values;
    values.Title = txtTitle->text();
    values.Date = m_context.Opening.todayText();
    values.UserName = m_context.Opening.UserName;
    values.Hints = txtHints->toPlainText();
    values.Captions = HtmlExport_Captions();
    if (optFont[0]->isChecked()) {
        values.Styles = HtmlExport_UserFontStyles(m_context.Fonts);
    } else {
        const std::optional<ColumnStyles> styles = HtmlExport_CustomStyles(
            cmbTypeFace->currentText(), cmbTypeSize->currentText(), cmbTypeColour->currentText());
        if (!styles) {
            Message_Show(MessageIcon::Warning, LangText(kHtmlStyleRefusedText), title);
            cmbTypeColour->setFocus();
            return;
        }
        values.Styles = *styles;
    }
    const auto confirm = [title](const QString &path) {
        return Message_Ask(MessageIcon::Warning, Export_ReplaceQuestion(path), title, MessageButtons::YesNo) ==
               MessageAnswer::Yes;
    };
    const ExchangeResult result = ::Export_BeginProcessHTML(m_folder, txtFileName->text(), m_context.German, values,
                                                            m_context.Port->editor_Table(), confirm);
    switch (result.Outcome) {
    case ExchangeOutcome::Written: {
        m_writtenPage = result.Path;
        const bool open = Message_Ask(MessageIcon::Question, LangText(517), title, MessageButtons::YesNo) ==
                          MessageAnswer::Yes;
        accept();
        if (open)
            Shell_Open(result.Path);
        break;
    }
    case ExchangeOutcome::InvalidName:
        Message_Show(MessageIcon::Warning, LangText(15), title);
        txtFileName->setFocus();
        break;
    case ExchangeOutcome::Declined:
        txtFileName->setFocus();
        txtFileName->selectAll();
        break;
    case ExchangeOutcome::Refused:
    case ExchangeOutcome::Failed:
        break; // reported by the export
    }
}
