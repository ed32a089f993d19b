#include "trainer/exchange/widgets/frmImportExcel.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/exchange/SheetDelimited.h"
#include "trainer/exchange/SheetProgram.h"
#include "trainer/exchange/widgets/CommandButtons.h"
#include "trainer/exchange/widgets/frmPathRequest.h"
#include "trainer/manager/widgets/ManagerBoxes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

ManagerLineEdit *digitBox(int digits, QWidget *parent) {
    auto *box = new ManagerLineEdit(
        [digits](QStringView text, int cursor, QStringView incoming, int anchor, bool) {
            return SheetImport_DigitsFilter(text, cursor, incoming, anchor, digits);
        },
        parent);
    box->setMaxLength(digits);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(Twips_ToPixels(digits <= 2 ? 500 : 1000));
    return box;
}

} // namespace

frmImportExcel::frmImportExcel(const ExchangeWindowContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context) {
    setObjectName(QStringLiteral("frmImportExcel"));
    setWindowTitle(LangText(655));
    auto *layout = new QVBoxLayout(this);

    // The source and the parameters.
    auto *frame = new QGroupBox(LangText(656), this);
    frame->setObjectName(QStringLiteral("Frame0"));
    auto *grid = new QGridLayout(frame);
    auto *sourceGroup = new QButtonGroup(this);
    optSource[0] = new QRadioButton(LangText(2680), frame);
    optSource[1] = new QRadioButton(LangText(2681), frame);
    for (int i = 0; i < 2; ++i) {
        optSource[i]->setObjectName(QStringLiteral("optSource%1").arg(i));
        sourceGroup->addButton(optSource[i], i);
    }
    optSource[0]->setChecked(true);
    txtFile = new QLineEdit(frame);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    cmdBrowse = new QPushButton(QStringLiteral("..."), frame);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setAutoDefault(false);
    cmdBrowse->setFixedWidth(Pixels_Scaled(36));
    cmdBrowse->setToolTip(LangText(2683));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(txtFile, 1);
    fileRow->addWidget(cmdBrowse);
    // Two boxes a row: the label, the box and its "not present" box, then the same again.
    constexpr int kWhole = 8;
    grid->addWidget(optSource[0], 0, 0);
    grid->addLayout(fileRow, 0, 1, 1, kWhole - 1);
    grid->addWidget(optSource[1], 1, 0, 1, kWhole);

    cmbSheetName = new QComboBox(frame);
    cmbSheetName->setObjectName(QStringLiteral("cmbSheetName"));
    cmbSheetName->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbSheetName->setMinimumWidth(Twips_ToPixels(2400));
    QLabel *sheetLabel = plainLabel(LangText(658), frame);
    sheetLabel->setBuddy(cmbSheetName);
    grid->addWidget(sheetLabel, 2, 0);
    grid->addWidget(cmbSheetName, 2, 1, 1, kWhole - 1, Qt::AlignLeft);

    grid->addWidget(plainLabel(LangText(659), frame), 3, 0, 1, kWhole);
    for (int k = 0; k < 4; ++k) {
        txtColumn[k] = digitBox(SheetImport_ColumnDigits, frame);
        txtColumn[k]->setObjectName(QStringLiteral("txtColumn%1").arg(k));
        QLabel *label = plainLabel(LangText(TextNoRun(660, 4)[k]), frame);
        label->setBuddy(txtColumn[k]);
        const int row = 4 + k / 2;
        const int column = (k % 2) * 4;
        grid->addWidget(label, row, column);
        grid->addWidget(txtColumn[k], row, column + 1);
        if (k >= 2) {
            chkCheck[k - 2] = new QCheckBox(LangText(670), frame);
            chkCheck[k - 2]->setObjectName(QStringLiteral("chkCheck%1").arg(k - 2));
            grid->addWidget(chkCheck[k - 2], row, column + 2);
        }
    }
    grid->addWidget(plainLabel(LangText(664), frame), 6, 0, 1, kWhole);
    for (int i = 0; i < 2; ++i) {
        txtRow[i] = digitBox(SheetImport_RowDigits, frame);
        txtRow[i]->setObjectName(QStringLiteral("txtRow%1").arg(i));
        QLabel *label = plainLabel(LangText(TextNoRun(665, 2)[i]), frame);
        label->setBuddy(txtRow[i]);
        grid->addWidget(label, 7, i * 4);
        grid->addWidget(txtRow[i], 7, i * 4 + 1, 1, 2, Qt::AlignLeft);
    }
    QLabel *hint = plainLabel(LangText(667), frame);
    hint->setWordWrap(true);
    grid->addWidget(hint, 8, 0, 1, kWhole);
    grid->setColumnMinimumWidth(3, Pixels_Scaled(24));
    grid->setColumnStretch(kWhole - 1, 1);
    layout->addWidget(frame);

    // The preview of the chosen rows and columns.
    auto *previewFrame = new QGroupBox(LangText(2682), this);
    previewFrame->setObjectName(QStringLiteral("Frame1"));
    auto *previewLayout = new QVBoxLayout(previewFrame);
    tblPreview = new QTableView(previewFrame);
    tblPreview->setObjectName(QStringLiteral("tblPreview"));
    tblPreview->setModel(&m_preview);
    tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPreview->setSelectionMode(QAbstractItemView::NoSelection);
    tblPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblPreview->setMinimumHeight(Twips_ToPixels(1800));
    previewLayout->addWidget(tblPreview);
    layout->addWidget(previewFrame, 1);

    auto *statusFrame = new QGroupBox(LangText(671), this);
    statusFrame->setObjectName(QStringLiteral("Frame2"));
    auto *statusLayout = new QVBoxLayout(statusFrame);
    txtStatus = new QPlainTextEdit(statusFrame);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    txtStatus->setFixedHeight(Twips_ToPixels(1000));
    statusLayout->addWidget(txtStatus);
    layout->addWidget(statusFrame);

    // Close, import, open in the spreadsheet program.
    cmdCommand = CommandButtons_Add(this, layout, {TextNo(674), TextNo(673), TextNo(672)}, 1);

    connect(cmdCommand[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCommand[1], &QPushButton::clicked, this, &frmImportExcel::ImportProcess_Start);
    connect(cmdCommand[2], &QPushButton::clicked, this, &frmImportExcel::Program_Start);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmImportExcel::File_Browse);
    txtFile->installEventFilter(this);
    connect(txtFile, &QLineEdit::editingFinished, this, [this] {
        if (optSource[0]->isChecked() && txtFile->isModified()) {
            txtFile->setModified(false);
            Source_Read();
        }
    });
    connect(sourceGroup, &QButtonGroup::idClicked, this, [this](int) {
        txtFile->setEnabled(optSource[0]->isChecked());
        cmdBrowse->setEnabled(optSource[0]->isChecked());
        Source_Read();
    });
    connect(cmbSheetName, &QComboBox::activated, this, [this] {
        if (m_source) {
            const SheetImportRows rows = SheetImport_UsedRows(*m_source, cmbSheetName->currentText());
            txtRow[0]->setText(QString::number(rows.first));
            txtRow[1]->setText(QString::number(rows.last));
        }
        Preview_Update();
    });
    for (ManagerLineEdit *box : txtColumn)
        connect(box, &ManagerLineEdit::userEdited, this, &frmImportExcel::Preview_Update);
    for (ManagerLineEdit *box : txtRow)
        connect(box, &ManagerLineEdit::userEdited, this, &frmImportExcel::Preview_Update);
    for (int i = 0; i < 2; ++i)
        connect(chkCheck[i], &QCheckBox::toggled, this, [this, i](bool on) {
            txtColumn[2 + i]->setEnabled(!on);
            Preview_Update();
        });

    GUI_Refresh();
    // Never taller or wider than the screen; the preview gives up its room first.
    QSize size(Twips_ToPixels(8400), sizeHint().height());
    if (const QScreen *shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(Pixels_Scaled(16), Pixels_Scaled(48)));
    resize(size);
    Forms_CentreOnScreen(this);
}

frmImportExcel::~frmImportExcel() = default;

bool frmImportExcel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == txtFile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtFile->setModified(false);
            Source_Read();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// GUI_Refresh: the import button ready, the default sheet name, columns 1 to 4, rows 1 to
// 10, every column present.
void frmImportExcel::GUI_Refresh() {
    cmdCommand[1]->setText(LangText(673));
    for (QPushButton *button : cmdCommand)
        button->setEnabled(true);
    findChild<QGroupBox *>(QStringLiteral("Frame0"))->setEnabled(true);
    cmbSheetName->clear();
    const SheetImportBoxes defaults;
    for (int k = 0; k < 4; ++k)
        txtColumn[k]->setText(defaults.columns[k]);
    txtRow[0]->setText(defaults.firstRow);
    txtRow[1]->setText(defaults.lastRow);
    for (QCheckBox *box : chkCheck)
        box->setChecked(false);
    Status_AddLine(LangText(676));
}

void frmImportExcel::Status_AddLine(const QString &line) {
    const QString text = ::Status_AddLine(txtStatus->toPlainText(), line);
    // The box's first line is not an empty one.
    txtStatus->setPlainText(text.startsWith(u'\n') ? text.mid(1) : text);
    txtStatus->moveCursor(QTextCursor::End);
}

SheetImportBoxes frmImportExcel::boxes() const {
    SheetImportBoxes boxes;
    boxes.sheet = cmbSheetName->currentText();
    for (int k = 0; k < 4; ++k)
        boxes.columns[k] = txtColumn[k]->text();
    boxes.firstRow = txtRow[0]->text();
    boxes.lastRow = txtRow[1]->text();
    boxes.noPronunciation = chkCheck[0]->isChecked();
    boxes.noAnnotation = chkCheck[1]->isChecked();
    return boxes;
}

void frmImportExcel::Preview_Update() {
    SheetImportParameters parameters;
    if (!m_source || SheetImport_Check(boxes(), &parameters) != SheetImportProblem::None)
        m_preview.Preview_Clear();
    else
        m_preview.Preview_Show(m_source.get(), parameters);
}

SheetBook frmImportExcel::readSource() const {
    if (optSource[1]->isChecked())
        return Clipboard_Read(QApplication::clipboard()->text());
    const QString path = txtFile->text().trimmed();
    if (path.isEmpty())
        return SheetBook_Failed(SheetReadStatus::CannotOpen);
    return SheetFile_Read(QDir::cleanPath(QDir(QDir::homePath()).absoluteFilePath(path)));
}

void frmImportExcel::Source_Read() {
    if (optSource[0]->isChecked() && txtFile->text().trimmed().isEmpty()) {
        m_source.reset();
        cmbSheetName->clear();
        m_preview.Preview_Clear();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SheetBook book = readSource();
    QApplication::restoreOverrideCursor();
    showBook(std::move(book));
}

// The sheets of a book read, the default one chosen with the rows that hold text; or the
// reason it could not be read.
void frmImportExcel::showBook(SheetBook book) {
    cmbSheetName->clear();
    if (!book.ok()) {
        m_source.reset();
        m_preview.Preview_Clear();
        Status_AddLine(SheetBook_StatusMessage(book));
        return;
    }
    const QString shown = book.file.isEmpty() ? LangText(2530) : book.file;
    m_source = std::make_unique<SheetBookSource>(std::move(book));
    cmbSheetName->addItems(m_source->sheetNames());
    const QString sheet = SheetImport_DefaultSheet(*m_source, LangText(657));
    cmbSheetName->setCurrentIndex(cmbSheetName->findText(sheet));
    const SheetImportRows rows = SheetImport_UsedRows(*m_source, sheet);
    txtRow[0]->setText(QString::number(rows.first));
    txtRow[1]->setText(QString::number(rows.last));
    Status_AddLine(LangText(2689).arg(shown));
    Preview_Update();
}

void frmImportExcel::File_Browse() {
    const QString start = txtFile->text().isEmpty() ? QDir::homePath() : QFileInfo(txtFile->text()).path();
    const QString chosen = QFileDialog::getOpenFileName(this, LangText(2683), start, LangText(2684));
    if (chosen.isEmpty())
        return;
    txtFile->setText(QDir::toNativeSeparators(chosen));
    optSource[0]->setChecked(true);
    Source_Read();
}

// Opens the chosen file in the spreadsheet program (the program alone for the clipboard
// or without a file), asking for the program first when none is set.
void frmImportExcel::Program_Start() {
    const QString title = m_context.ProgramTitle;
    QString program = m_context.SheetProgram ? *m_context.SheetProgram : QString();
    if (!SheetProgram_IsProgramFile(program)) {
        if (!m_context.SheetProgram ||
            Message_Ask(MessageIcon::Warning, LangText(686), title, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        frmPathRequest request(program, title, this);
        if (request.exec() != QDialog::Accepted)
            return;
        *m_context.SheetProgram = request.path();
        program = request.path();
        if (!SheetProgram_IsProgramFile(program))
            return;
    }
    QStringList arguments;
    const QString file = txtFile->text().trimmed();
    if (optSource[0]->isChecked() && !file.isEmpty()) {
        const QFileInfo info(QDir(QDir::homePath()).absoluteFilePath(file));
        if (info.isFile())
            arguments.append(info.absoluteFilePath());
    }
    if (!SheetProgram_Start(program, arguments))
        Message_Show(MessageIcon::Error, LangText(2686), title);
}

// ImportProcess_Start: checks the boxes, reads the whole range from the source as it is
// now, and only then gives the editor the new unit.
void frmImportExcel::ImportProcess_Start() {
    const QString title = m_context.ProgramTitle;
    if (optSource[0]->isChecked() && txtFile->text().trimmed().isEmpty()) {
        Message_Show(MessageIcon::Information, LangText(2685), title);
        txtFile->setFocus();
        return;
    }
    // A source that could not be read has no sheets: its reason is told, not the empty
    // sheet box.
    if (!m_source) {
        SheetBook book = readSource();
        if (!book.ok()) {
            Status_AddLine(LangText(684));
            Message_Show(MessageIcon::Error, SheetBook_StatusMessage(book), title);
            return;
        }
        showBook(std::move(book));
    }
    SheetImportParameters parameters;
    const SheetImportProblem problem = SheetImport_Check(boxes(), &parameters);
    if (problem != SheetImportProblem::None) {
        Message_Show(MessageIcon::Error, LangText(int(problem)), title);
        return;
    }
    for (QPushButton *button : cmdCommand)
        button->setEnabled(false);
    cmdCommand[1]->setText(LangText(675));
    QGroupBox *parametersFrame = findChild<QGroupBox *>(QStringLiteral("Frame0"));
    parametersFrame->setEnabled(false);
    txtStatus->clear();
    Status_AddLine(LangText(680));
    const auto giveBack = [this, parametersFrame] {
        QApplication::restoreOverrideCursor();
        cmdCommand[1]->setText(LangText(673));
        for (QPushButton *button : cmdCommand)
            button->setEnabled(true);
        parametersFrame->setEnabled(true);
    };

    QApplication::setOverrideCursor(Qt::WaitCursor);
    SheetBook book = readSource();
    if (!book.ok()) {
        const QString message = SheetBook_StatusMessage(book);
        Status_AddLine(message);
        Status_AddLine(LangText(684));
        giveBack();
        Message_Show(MessageIcon::Error, message, title);
        return;
    }
    const SheetBookSource source(std::move(book));
    if (!source.hasSheet(parameters.sheet)) {
        const QString message = SheetImport_UnknownSheetMessage(parameters.sheet);
        Status_AddLine(message);
        Status_AddLine(LangText(684));
        giveBack();
        Message_Show(MessageIcon::Error, message, title);
        return;
    }
    Status_AddLine(LangText(682));
    const SheetImportResult result = SheetImport_Read(source, parameters);
    if (m_context.Port)
        SheetImport_ToEditor(result, m_context.Opening, *m_context.Port);
    Status_AddLine(LangText(681));
    Status_AddLine(LangText(683));
    QApplication::restoreOverrideCursor();
    m_imported = true;
    const QString cleaned = SheetImport_CleanedMessage(result);
    if (!cleaned.isEmpty())
        Message_Show(MessageIcon::Information, cleaned, title);
    accept();
}
