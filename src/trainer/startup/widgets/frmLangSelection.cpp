#include "trainer/startup/widgets/frmLangSelection.h"

#include "shared/Deployment.h"
#include "shared/errors/Messages.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "shared/ui/Artwork.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A function, not a constant: the sizes follow the scale factor set at start-up.
QSize flagSize() { return {Twips_ToPixels(1800), Twips_ToPixels(1080)}; }

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text = QString()) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPlainTextEdit *readOnlyBox(QWidget *parent, const QString &name, int lines) {
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const int lineHeight = QFontMetrics(box->font()).lineSpacing();
    const int margin = int(box->document()->documentMargin());
    box->setFixedHeight(lineHeight * lines + 2 * box->frameWidth() + 2 * margin + 6);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return box;
}

} // namespace

frmLangSelection::frmLangSelection(AppSettings &app, bool fromSettingsPage, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_app(app), m_fromSettingsPage(fromSettingsPage) {
    setObjectName(QStringLiteral("frmLangSelection"));
    setWindowTitle(QStringLiteral("Lexitor"));

    // Header band.
    lblHeader = plainLabel(this, QStringLiteral("lblHeader"), QStringLiteral("Sprachwahl / Language Selection"));
    QFont headerFont = lblHeader->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.4);
    lblHeader->setFont(headerFont);
    lblHeader->setAutoFillBackground(true);
    QPalette headerPalette = lblHeader->palette();
    headerPalette.setColor(QPalette::Window, QColor(16, 48, 110));
    headerPalette.setColor(QPalette::WindowText, Qt::white);
    lblHeader->setPalette(headerPalette);
    lblHeader->setContentsMargins(Pixels_Scaled(12), Pixels_Scaled(10), Pixels_Scaled(12), Pixels_Scaled(10));
    // The band keeps its margins above and below the title at every scale.
    lblHeader->setMinimumHeight(QFontMetrics(headerFont).height() + 2 * Pixels_Scaled(10));

    // Page 0: the two prompts and the language buttons.
    auto *choosePage = new QWidget(this);
    auto *promptGerman = plainLabel(choosePage, QStringLiteral("lblPromptGerman"),
                                    QStringLiteral("Bitte w\u00e4hlen Sie Ihre Sprache..."));
    auto *promptEnglish = plainLabel(choosePage, QStringLiteral("lblPromptEnglish"),
                                     QStringLiteral("Please choose your language..."));
    const QString captions[2] = {QStringLiteral("Deutsch / German"), QStringLiteral("English")};
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdLang[i] = new QToolButton(choosePage);
        cmdLang[i]->setObjectName(QStringLiteral("cmdLang%1").arg(i));
        cmdLang[i]->setText(captions[i]);
        cmdLang[i]->setIcon(QIcon(Artwork_LanguageFlag(i == 0, flagSize())));
        cmdLang[i]->setIconSize(flagSize());
        cmdLang[i]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        cmdLang[i]->setMinimumWidth(flagSize().width() + Twips_ToPixels(600));
        connect(cmdLang[i], &QToolButton::clicked, this, [this, i] { cmdLang_Click(i); });
        buttonRow->addWidget(cmdLang[i]);
        if (i == 0)
            buttonRow->addSpacing(Twips_ToPixels(600));
    }
    buttonRow->addStretch();
    auto *chooseLayout = new QVBoxLayout(choosePage);
    chooseLayout->addWidget(promptGerman);
    chooseLayout->addWidget(promptEnglish);
    chooseLayout->addStretch(1);
    chooseLayout->addLayout(buttonRow);
    chooseLayout->addStretch(2);

    // Page 1: the panel with the pack list and the time format.
    picLangSelect = new QWidget(this);
    picLangSelect->setObjectName(QStringLiteral("picLangSelect"));
    for (int i = 1; i <= 6; ++i)
        lblLabels[i] = plainLabel(picLangSelect, QStringLiteral("lblLabels%1").arg(i));
    lblLabels[1]->setWordWrap(true);
    lblLabels[4]->setText(QStringLiteral("Language / Sprache:"));
    lblLabels[5]->setText(QStringLiteral("Time Format / Zeiteinstellung:"));
    // The address of the language pack page, opened on a click.
    lblLabels[3]->setTextFormat(Qt::RichText);
    lblLabels[3]->setText(QStringLiteral("<a href=\"page1\">") +
                          QString::fromLatin1(Deployment::WebPageLanguagePacks).toHtmlEscaped() +
                          QStringLiteral("</a>"));
    lblLabels[3]->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(lblLabels[3], &QLabel::linkActivated, this, [] { Web_OpenPage(1); });
    lblLabels[6]->setWordWrap(true);
    QFont noteFont = lblLabels[6]->font();
    noteFont.setBold(true);
    lblLabels[6]->setFont(noteFont);

    cmbLanguages = new QComboBox(picLangSelect);
    cmbLanguages->setObjectName(QStringLiteral("cmbLanguages"));
    txtCopyright = readOnlyBox(picLangSelect, QStringLiteral("txtCopyright"), 3);
    cmbDateFormat = new QComboBox(picLangSelect);
    cmbDateFormat->setObjectName(QStringLiteral("cmbDateFormat"));
    for (int id = 0; id < TimeFormat_Count; ++id)
        cmbDateFormat->addItem(TimeFormat_ListText(id));
    txtDateFormat = readOnlyBox(picLangSelect, QStringLiteral("txtDateFormat"), 2);
    lblLabels[4]->setBuddy(cmbLanguages);
    lblLabels[5]->setBuddy(cmbDateFormat);

    auto *grid = new QGridLayout;
    grid->addWidget(lblLabels[4], 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(cmbLanguages, 0, 1);
    grid->addWidget(txtCopyright, 1, 1);
    grid->addWidget(lblLabels[5], 2, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(cmbDateFormat, 2, 1);
    grid->addWidget(txtDateFormat, 3, 1);
    grid->setColumnStretch(1, 1);
    auto *panelLayout = new QVBoxLayout(picLangSelect);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(lblLabels[1]);
    panelLayout->addSpacing(Twips_ToPixels(120));
    panelLayout->addLayout(grid);
    panelLayout->addSpacing(Twips_ToPixels(120));
    panelLayout->addWidget(lblLabels[2]);
    panelLayout->addWidget(lblLabels[3]);
    panelLayout->addSpacing(Twips_ToPixels(120));
    panelLayout->addWidget(lblLabels[6]);
    panelLayout->addStretch();

    connect(cmbLanguages, &QComboBox::currentIndexChanged, this, &frmLangSelection::LanguagePack_ShowInfo);
    connect(cmbDateFormat, &QComboBox::currentIndexChanged, this, &frmLangSelection::TimeFormat_ShowPreview);

    // Buttons.
    cmdExit = new QPushButton(fromSettingsPage ? QStringLiteral("Abbrechen / Cancel") : QStringLiteral("Exit / Ende"),
                              this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    cmdAction = new QPushButton(fromSettingsPage ? QStringLiteral("&OK") : QStringLiteral("&Start"), this);
    cmdAction->setObjectName(QStringLiteral("cmdAction"));
    cmdAction->setDefault(true);
    cmdAction->setEnabled(false);
    const int buttonWidth = Twips_ToPixels(1800);
    cmdExit->setMinimumWidth(buttonWidth);
    cmdAction->setMinimumWidth(buttonWidth);
    connect(cmdExit, &QPushButton::clicked, this, &frmLangSelection::cmdExit_Click);
    connect(cmdAction, &QPushButton::clicked, this, &frmLangSelection::cmdAction_Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAction);
    buttons->addWidget(cmdExit);

    auto *body = new QWidget(this);
    m_pages = new QStackedLayout(body);
    m_pages->addWidget(choosePage);
    m_pages->addWidget(picLangSelect);

    auto *contents = new QVBoxLayout;
    contents->setContentsMargins(Twips_ToPixels(180), Twips_ToPixels(120), Twips_ToPixels(180), Twips_ToPixels(180));
    contents->addWidget(body, 1);
    contents->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lblHeader);
    layout->addLayout(contents, 1);

    setFixedWidth(Twips_ToPixels(7800));
    setFixedHeight(Twips_ToPixels(6600));
}

bool frmLangSelection::run(AppSettings &app, bool fromSettingsPage, QWidget *parent) {
    frmLangSelection dialog(app, fromSettingsPage, parent);
    if (!dialog.LanguagePacks_Load())
        return false;
    Forms_CentreOnScreen(&dialog, parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen());
    return dialog.exec() == QDialog::Accepted;
}

bool frmLangSelection::LanguagePacks_Load() {
    m_app.ProgramVersion = ProgramVersion_Current();
    m_packs = LanguagePacks_Find(m_app.ProgramDir);
    if (m_packs.isEmpty()) {
        const QString address = QString::fromLatin1(Deployment::ProductWebAddress);
        Message_Show(MessageIcon::Error,
                     QStringLiteral("English: There are no language packs installed! Please go to ") + address +
                         QStringLiteral(" and reinstall Lexitor!\n\nDeutsch: Es sind keine Sprachpakete "
                                        "installiert! Bitte gehen Sie zu ") +
                         address + QStringLiteral(" und reinstallieren Sie Lexitor!"));
        return false;
    }

    const QSignalBlocker blockPacks(cmbLanguages);
    cmbLanguages->clear();
    int selected = 0;
    for (int i = 0; i < m_packs.size(); ++i) {
        cmbLanguages->addItem(m_packs[i].ID);
        if (m_packs[i].Path == m_app.LangPack)
            selected = i;
    }
    cmbLanguages->setCurrentIndex(selected);
    cmbDateFormat->setCurrentIndex(0);
    LanguagePack_ShowInfo(selected);
    // At the opening a stored format wins over the pack's own; later choices of a pack
    // select that pack's format again.
    if (m_app.TimeFormatID >= 0 && m_app.TimeFormatID < TimeFormat_Count)
        cmbDateFormat->setCurrentIndex(m_app.TimeFormatID);
    return true;
}

void frmLangSelection::LanguagePack_ShowInfo(int index) {
    if (index < 0 || index >= m_packs.size())
        return;
    const LangPackInfo &pack = m_packs[index];
    txtCopyright->setPlainText(QStringLiteral("Version: ") + pack.Compatibility + u'\n' + pack.Copyright);
    // A default outside the known formats preselects nothing.
    if (pack.Region >= 0 && pack.Region < TimeFormat_Count)
        cmbDateFormat->setCurrentIndex(pack.Region);
    // The preview speaks the pack's language, also when the format stayed the same.
    TimeFormat_ShowPreview(cmbDateFormat->currentIndex());
}

void frmLangSelection::LanguagePack_SelectByName(const QString &word) {
    const QString wanted = word.toLower();
    for (int i = 0; i < cmbLanguages->count(); ++i) {
        if (cmbLanguages->itemText(i).toLower().contains(wanted)) {
            if (cmbLanguages->currentIndex() == i)
                LanguagePack_ShowInfo(i);
            else
                cmbLanguages->setCurrentIndex(i);
            return;
        }
    }
}

void frmLangSelection::TimeFormat_ShowPreview(int index) {
    const int pack = cmbLanguages->currentIndex();
    const bool german = pack >= 0 && pack < m_packs.size() && Language_IsGerman(m_packs[pack].Path);
    txtDateFormat->setPlainText(TimeFormat_Preview(index, german));
}

void frmLangSelection::cmdLang_Click(int index) {
    m_pages->setCurrentWidget(picLangSelect);
    if (index == 0) {
        LangSelection = 0;
        lblLabels[1]->setText(QStringLiteral(
            "Bitte w\u00e4hlen Sie Ihre Sprach- und Zeiteinstellungen! (Dies betrifft nur die Sprache der "
            "Programmf\u00fchrung [Dialoge etc.] und ist unabh\u00e4ngig von den Fremdsprachen, die Sie mit Lexitor "
            "erlernen wollen.)"));
        lblLabels[2]->setText(QStringLiteral("Aktuelle Sprachpakete stehen online zur Verf\u00fcgung:"));
        lblLabels[4]->setText(QStringLiteral("Programmsprache:"));
        lblLabels[5]->setText(QStringLiteral("Zeitformat:"));
        lblLabels[6]->setText(QStringLiteral("Diese Sprach- und Zeiteinstellungen gelten f\u00fcr alle Benutzer!"));
        cmdExit->setText(m_fromSettingsPage ? QStringLiteral("Abbrechen") : QStringLiteral("Beenden"));
        cmdAction->setText(m_fromSettingsPage ? QStringLiteral("OK") : QStringLiteral("Starten"));
        LanguagePack_SelectByName(QStringLiteral("deutsch"));
    } else {
        LangSelection = -1;
        lblLabels[1]->setText(QStringLiteral(
            "Please choose your program language and time settings. Note: This option does not involve the "
            "foreign languages you want to learn with Lexitor! It only specifies the interface / dialog "
            "language of the program."));
        lblLabels[2]->setText(QStringLiteral("The latest language packs are available online:"));
        lblLabels[4]->setText(QStringLiteral("Interface Language:"));
        lblLabels[5]->setText(QStringLiteral("Time Format:"));
        lblLabels[6]->setText(QStringLiteral("These time and language settings apply to all users!"));
        cmdExit->setText(m_fromSettingsPage ? QStringLiteral("Cancel") : QStringLiteral("Exit"));
        cmdAction->setText(m_fromSettingsPage ? QStringLiteral("OK") : QStringLiteral("Start"));
        LanguagePack_SelectByName(QStringLiteral("english"));
    }
    cmdAction->setEnabled(true);
    cmdAction->setDefault(true);
    cmbLanguages->setFocus();
}

void frmLangSelection::cmdAction_Click() {
    const int index = cmbLanguages->currentIndex();
    if (index < 0 || index >= m_packs.size()) {
        Message_Show(MessageIcon::Error, LangSelection == 0 ? QStringLiteral("Bitte w\u00e4hlen Sie eine Sprache aus der Liste!")
                                                           : QStringLiteral("Please choose a language from the list!"));
        return;
    }
    const LangPackInfo &pack = m_packs[index];
    if (LanguagePack_IsCompatible(pack, m_app.ProgramVersion)) {
        m_app.LangPack = pack.Path;
        m_app.TimeFormatID = qint16(cmbDateFormat->currentIndex());
        done(QDialog::Accepted);
        return;
    }
    QString text;
    if (LangSelection == 0)
        text = QStringLiteral("Das von Ihnen gew\u00e4hlte Sprachpaket ist kompatibel zur Lexitor-Version ") +
               pack.Compatibility + QStringLiteral(".\nSie verwenden allerdings die Version ") + m_app.ProgramVersion +
               QStringLiteral(". Bitte aktualisieren Sie Ihre Sprachpakete \u00fcber das Internet!\n\nWollen Sie jetzt "
                              "aktuelle Sprachpakete f\u00fcr Lexitor herunterladen?");
    else
        text = QStringLiteral("The selected language pack is compatible to Lexitor version ") + pack.Compatibility +
               QStringLiteral(".\nYou are using Lexitor ") + m_app.ProgramVersion +
               QStringLiteral(". Please update your language packs via internet!\n\nDo you want to download the "
                              "latest LanguagePacks now?");
    if (Message_Ask(MessageIcon::Error, text, QString(), MessageButtons::OkCancel) == MessageAnswer::Ok)
        Web_OpenPage(1);
}

void frmLangSelection::cmdExit_Click() {
    // LangPack and TimeFormatID stay as they were; on the first start the caller ends.
    done(QDialog::Rejected);
}
