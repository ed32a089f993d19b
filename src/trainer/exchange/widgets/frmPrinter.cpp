#include "trainer/exchange/widgets/frmPrinter.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "trainer/exchange/HtmlExport.h"
#include "trainer/exchange/widgets/frmPrintPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMarginMaxPoints = 30;
const QString kProcedure = QStringLiteral("frmPrinter_Printer_StartPrint()");

// The preset list: texts 1205 to 1207 and the test sheet.
constexpr int kPresetTexts[] = {TextNo(1205), TextNo(1206), TextNo(1207), TextNo(2560)};

// A name the unit's PDF file can take by default: the unit's file name, or "Lexitor".
QString defaultPdfPath(const QString &storedFileName) {
    QString base = QFileInfo(Path_ToNative(storedFileName)).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Lexitor");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(base + QStringLiteral(".pdf"));
}

} // namespace

frmPrinter::frmPrinter(const ExchangeWindowContext &context, VocTable table, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context), m_table(std::move(table)) {
    setObjectName(QStringLiteral("frmPrinter"));
    buildControls();
    Texts_Set();
    GUI_Initialize();
}

bool frmPrinter::pdfChosen() const {
    return cmbPrinters->currentData().toString().isEmpty();
}

void frmPrinter::buildControls() {
    auto *layout = new QVBoxLayout(this);

    auto *printerFrame = new QGroupBox(this);
    printerFrame->setObjectName(QStringLiteral("Frame0"));
    auto *printerGrid = new QGridLayout(printerFrame);
    cmbPrinters = new QComboBox(printerFrame);
    cmbPrinters->setObjectName(QStringLiteral("cmbPrinters"));
    txtPdfFile = new QLineEdit(printerFrame);
    txtPdfFile->setObjectName(QStringLiteral("txtPdfFile"));
    cmdPdfBrowse = new QPushButton(QStringLiteral("..."), printerFrame);
    cmdPdfBrowse->setObjectName(QStringLiteral("cmdPdfBrowse"));
    cmdPdfBrowse->setAutoDefault(false);
    cmdPdfBrowse->setFixedWidth(Pixels_Scaled(36));
    lblNoPrinter = new QLabel(printerFrame);
    lblNoPrinter->setObjectName(QStringLiteral("lblNoPrinter"));
    lblNoPrinter->setWordWrap(true);
    lblNoPrinter->setTextFormat(Qt::PlainText);
    printerGrid->addWidget(cmbPrinters, 0, 0, 1, 2);
    printerGrid->addWidget(txtPdfFile, 1, 0);
    printerGrid->addWidget(cmdPdfBrowse, 1, 1);
    printerGrid->addWidget(lblNoPrinter, 2, 0, 1, 2);
    printerGrid->setColumnStretch(0, 1);
    layout->addWidget(printerFrame);

    auto *outputFrame = new QGroupBox(this);
    outputFrame->setObjectName(QStringLiteral("Frame1"));
    auto *outputGrid = new QGridLayout(outputFrame);
    auto *orientationFrame = new QGroupBox(outputFrame);
    orientationFrame->setObjectName(QStringLiteral("frmOrientation"));
    auto *orientationLayout = new QVBoxLayout(orientationFrame);
    auto *orientationGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optOrientation[i] = new QRadioButton(orientationFrame);
        optOrientation[i]->setObjectName(QStringLiteral("optOrientation%1").arg(i));
        orientationGroup->addButton(optOrientation[i], i);
        orientationLayout->addWidget(optOrientation[i]);
    }
    for (int i = 0; i < 2; ++i) {
        chkOutput[i] = new QCheckBox(orientationFrame);
        chkOutput[i]->setObjectName(QStringLiteral("chkOutput%1").arg(i));
        orientationLayout->addWidget(chkOutput[i]);
    }
    outputGrid->addWidget(orientationFrame, 0, 0, 4, 1);

    auto *directionGroup = new QButtonGroup(this);
    auto *directionLayout = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optOption[i] = new QRadioButton(outputFrame);
        optOption[i]->setObjectName(QStringLiteral("optOption%1").arg(i));
        directionGroup->addButton(optOption[i], i);
        directionLayout->addWidget(optOption[i]);
    }
    outputGrid->addLayout(directionLayout, 0, 1);

    auto *countLayout = new QHBoxLayout;
    auto *countLabel = new QLabel(outputFrame);
    countLabel->setObjectName(QStringLiteral("Label0"));
    txtPages = new QLineEdit(outputFrame);
    txtPages->setObjectName(QStringLiteral("txtPages"));
    txtPages->setMaxLength(3);
    txtPages->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), txtPages));
    txtPages->setFixedWidth(Twips_ToPixels(600));
    countLabel->setBuddy(txtPages);
    countLayout->addWidget(countLabel);
    countLayout->addWidget(txtPages);
    const QString signs[2] = {QStringLiteral("+"), QStringLiteral("-")};
    for (int i = 0; i < 2; ++i) {
        cmdChange[i] = new QPushButton(signs[i], outputFrame);
        cmdChange[i]->setObjectName(QStringLiteral("cmdChange%1").arg(i));
        cmdChange[i]->setAutoDefault(false);
        cmdChange[i]->setFixedWidth(Twips_ToPixels(400));
        countLayout->addWidget(cmdChange[i]);
    }
    countLayout->addStretch();
    outputGrid->addLayout(countLayout, 1, 1);

    CheckFont = new QCheckBox(outputFrame);
    CheckFont->setObjectName(QStringLiteral("CheckFont"));
    outputGrid->addWidget(CheckFont, 2, 1);

    auto *marginLayout = new QHBoxLayout;
    CheckMargin = new QCheckBox(outputFrame);
    CheckMargin->setObjectName(QStringLiteral("CheckMargin"));
    cmbMargin = new QComboBox(outputFrame);
    cmbMargin->setObjectName(QStringLiteral("cmbMargin"));
    for (int points = 0; points <= kMarginMaxPoints; ++points)
        cmbMargin->addItem(QString::number(points), points);
    auto *marginUnit = new QLabel(outputFrame);
    marginUnit->setObjectName(QStringLiteral("lblMargin"));
    marginLayout->addWidget(CheckMargin);
    marginLayout->addWidget(cmbMargin);
    marginLayout->addWidget(marginUnit);
    marginLayout->addStretch();
    outputGrid->addLayout(marginLayout, 3, 1);
    outputGrid->setColumnStretch(1, 1);

    cmbOptionFile = new QComboBox(outputFrame);
    cmbOptionFile->setObjectName(QStringLiteral("cmbOptionFile"));
    outputGrid->addWidget(cmbOptionFile, 4, 0, 1, 2);
    layout->addWidget(outputFrame);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    connect(cmbPrinters, &QComboBox::currentIndexChanged, this, [this] { Options_Show(); });
    connect(cmdPdfBrowse, &QPushButton::clicked, this, &frmPrinter::pdfBrowse);
    connect(optOrientation[0], &QRadioButton::clicked, this, [this] { orientationChosen(false); });
    connect(optOrientation[1], &QRadioButton::clicked, this, [this] { orientationChosen(true); });
    for (QCheckBox *box : chkOutput)
        connect(box, &QCheckBox::clicked, this, &frmPrinter::outputClicked);
    connect(cmdChange[0], &QPushButton::clicked, this, [this] { countStep(1); });
    connect(cmdChange[1], &QPushButton::clicked, this, [this] { countStep(-1); });
    connect(txtPages, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (const std::optional<int> count = Print_CountFromText(text))
            m_options.PerPage = *count;
    });
    connect(optOption[0], &QRadioButton::toggled, this, [this](bool on) {
        if (!m_showing)
            m_options.ForeignFirst = on;
    });
    connect(CheckFont, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_options.UserFonts = on;
    });
    connect(CheckMargin, &QCheckBox::toggled, this, [this](bool on) {
        if (m_showing)
            return;
        m_options.MarginOn = on;
        Options_Show();
    });
    connect(cmbMargin, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            m_options.MarginPoints = cmbMargin->currentData().toInt();
    });
    connect(cmbOptionFile, &QComboBox::activated, this, &frmPrinter::presetChosen);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrinter::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPrinter::Texts_Set() {
    setWindowTitle(LangText(730));
    findChild<QGroupBox *>(QStringLiteral("Frame0"))->setTitle(LangText(731));
    findChild<QGroupBox *>(QStringLiteral("Frame1"))->setTitle(LangText(732));
    findChild<QGroupBox *>(QStringLiteral("frmOrientation"))->setTitle(LangText(729));
    optOrientation[0]->setText(LangText(746));
    optOrientation[1]->setText(LangText(747));
    chkOutput[0]->setText(LangText(748));
    chkOutput[1]->setText(LangText(749));
    findChild<QLabel *>(QStringLiteral("Label0"))->setText(LangText(735));
    optOption[0]->setText(LangText(733));
    optOption[1]->setText(LangText(734));
    CheckFont->setText(LangText(736));
    CheckMargin->setText(LangText(744));
    findChild<QLabel *>(QStringLiteral("lblMargin"))->setText(LangText(745));
    cmdOK->setText(LangText(737));
    cmdClose->setText(LangText(738));
    lblNoPrinter->setText(LangText(743));
    txtPdfFile->setToolTip(LangText(2563));
    cmdPdfBrowse->setToolTip(LangText(2563));
}

// GUI_Initialize: the printers by name, then the PDF file, which is chosen when no
// printer is set up; the margin 20 points, the first preset.
void frmPrinter::GUI_Initialize() {
    QStringList printers = QPrinterInfo::availablePrinterNames();
    std::sort(printers.begin(), printers.end());
    for (const QString &name : printers)
        cmbPrinters->addItem(name, name);
    cmbPrinters->addItem(LangText(2561), QString());
    cmbPrinters->setCurrentIndex(0);
    lblNoPrinter->setVisible(printers.isEmpty());
    txtPdfFile->setText(defaultPdfPath(m_context.Opening.Editor ? m_context.Opening.Editor->FileName : QString()));
    for (int textNo : kPresetTexts)
        cmbOptionFile->addItem(LangText(textNo));
    Options_Show();
    adjustSize();
    Forms_CentreOnScreen(this);
}

// The controls as the options are.
void frmPrinter::Options_Show() {
    m_showing = true;
    optOrientation[m_options.Landscape ? 1 : 0]->setChecked(true);
    chkOutput[0]->setChecked(m_options.Pronunciation);
    chkOutput[1]->setChecked(m_options.Annotation);
    for (QCheckBox *box : chkOutput)
        box->setEnabled(m_options.Landscape && !m_options.TestSheet);
    if (Print_CountFromText(txtPages->text()) != m_options.PerPage)
        txtPages->setText(QString::number(m_options.PerPage));
    optOption[m_options.ForeignFirst ? 0 : 1]->setChecked(true);
    CheckFont->setChecked(m_options.UserFonts);
    CheckMargin->setChecked(m_options.MarginOn);
    cmbMargin->setCurrentIndex(cmbMargin->findData(m_options.MarginPoints));
    cmbMargin->setEnabled(m_options.MarginOn);
    cmbOptionFile->setCurrentIndex(m_options.Preset);
    txtPdfFile->setEnabled(pdfChosen());
    cmdPdfBrowse->setEnabled(pdfChosen());
    m_showing = false;
}

void frmPrinter::orientationChosen(bool landscape) {
    PrintOptions_SetOrientation(m_options, landscape);
    Options_Show();
}

void frmPrinter::outputClicked() {
    PrintOptions_SetOutput(m_options, chkOutput[0]->isChecked(), chkOutput[1]->isChecked());
    Options_Show();
}

void frmPrinter::presetChosen(int preset) {
    PrintOptions_ChoosePreset(m_options, preset);
    Options_Show();
}

void frmPrinter::countStep(int delta) {
    const PrintCountStep step = PrintOptions_Step(m_options, txtPages->text(), delta);
    if (step.NotANumber)
        Message_Show(MessageIcon::Information, LangText(739), m_context.ProgramTitle);
    txtPages->setText(step.Text);
    if (const std::optional<int> count = Print_CountFromText(step.Text))
        m_options.PerPage = *count;
    Options_Show();
}

void frmPrinter::pdfBrowse() {
    const QString path = QFileDialog::getSaveFileName(this, LangText(2563), txtPdfFile->text(), LangText(2564));
    if (!path.isEmpty())
        txtPdfFile->setText(path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path
                                                                                        : path + QStringLiteral(".pdf"));
}

void frmPrinter::cmdOK_Click() {
    setEnabled(false);
    const bool printed = Printer_StartPrint();
    setEnabled(true);
    if (printed)
        accept();
}

PrintPageTexts frmPrinter::pageTexts() const {
    return Print_PageTexts(m_context.Opening.Editor ? Path_ToNative(m_context.Opening.Editor->FileName) : QString(),
                           m_context.Opening.UserName,
                           Date_Localize(m_context.Opening.todayText(), 0, m_context.TimeFormatId));
}

PrintFonts frmPrinter::fonts() const {
    return PrintFonts{m_context.DefaultFont, m_context.Fonts};
}

bool frmPrinter::Printer_StartPrint() {
    const std::optional<int> count = Print_CountFromText(txtPages->text());
    if (!count) {
        Message_Show(MessageIcon::Information, LangText(739), m_context.ProgramTitle);
        txtPages->setFocus();
        return false;
    }
    m_options.PerPage = *count;
    const QList<PrintLine> lines = Printer_Lines(m_table, m_options.ForeignFirst);
    if (lines.isEmpty()) {
        Message_Show(MessageIcon::Information, LangText(2565), m_context.ProgramTitle);
        return false;
    }
    if (pdfChosen())
        return printToPdf(lines);
    QPrinter printer(QPrinterInfo::printerInfo(cmbPrinters->currentData().toString()), QPrinter::HighResolution);
    return printToPrinter(printer, lines);
}

// The preview paints on the printer it is given; what it shows is what is printed.
bool frmPrinter::printToPrinter(QPrinter &printer, const QList<PrintLine> &lines) {
    PrintPainter_SetUpPage(printer, m_options.Landscape);
    const auto paint = [this, &lines](QPrinter &target) {
        const PrintDocument document = PrintPainter_Layout(lines, m_options, pageTexts(), fonts(), target);
        PrintPainter_Paint(document, fonts(), target);
    };
    frmPrintPreview preview(printer, paint, this);
    if (preview.exec() != QDialog::Accepted)
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const PrintDocument document = PrintPainter_Layout(lines, m_options, pageTexts(), fonts(), printer);
    QString error;
    const bool printed = PrintPainter_Paint(document, fonts(), printer, &error);
    QGuiApplication::restoreOverrideCursor();
    if (!printed)
        printFailed(error);
    return printed;
}

bool frmPrinter::printToPdf(const QList<PrintLine> &lines) {
    QString path = txtPdfFile->text().trimmed();
    if (path.isEmpty()) {
        pdfBrowse();
        path = txtPdfFile->text().trimmed();
        if (path.isEmpty())
            return false;
    }
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    path = QDir::cleanPath(QDir(QDir::homePath()).absoluteFilePath(path));
    // The preview shows the pages on a PDF printer of the same geometry.
    QPrinter previewPrinter(QPrinter::HighResolution);
    previewPrinter.setOutputFormat(QPrinter::PdfFormat);
    PrintPainter_SetUpPage(previewPrinter, m_options.Landscape);
    const auto paint = [this, &lines](QPrinter &target) {
        const PrintDocument document = PrintPainter_Layout(lines, m_options, pageTexts(), fonts(), target);
        PrintPainter_Paint(document, fonts(), target);
    };
    frmPrintPreview preview(previewPrinter, paint, this);
    if (preview.exec() != QDialog::Accepted)
        return false;
    if (QFileInfo::exists(path)) {
        if (Message_Ask(MessageIcon::Warning, Export_ReplaceQuestion(path), m_context.ProgramTitle,
                        MessageButtons::YesNo) !=
            MessageAnswer::Yes)
            return false;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool printed = PrintPainter_WritePdf(lines, m_options, pageTexts(), fonts(), path, &error);
    QGuiApplication::restoreOverrideCursor();
    if (!printed)
        printFailed(error + QStringLiteral(" (") + path + u')');
    return printed;
}

void frmPrinter::printFailed(const QString &detail) {
    Error_Report(QStringLiteral("Printing failed!"), kProcedure, QStringLiteral("Error #0: ") + detail, false);
}
