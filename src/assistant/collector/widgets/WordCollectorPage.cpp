#include "assistant/collector/widgets/WordCollectorPage.h"

#include "assistant/collector/AutoInsertFilter.h"
#include "assistant/collector/SpecialCharsPlacement.h"
#include "assistant/collector/WordListDisplay.h"
#include "assistant/collector/WordListExport.h"
#include "assistant/collector/WordListFile.h"
#include "assistant/collector/WordListRecovery.h"
#include "assistant/collector/widgets/ClipboardWatch.h"
#include "assistant/collector/widgets/EntryField.h"
#include "assistant/collector/widgets/SpecialCharsPanel.h"
#include "assistant/files/LearnerFileDialog.h"
#include "assistant/files/widgets/frmFileHandler.h"
#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantModes.h"
#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// The height the special-character panel adds to the window.
constexpr int CharPanelTwips = 5500 - 3000;
// How long the desktop has to bring the window to the front before the word is told
// through the notification area instead.
constexpr int ActivationWaitMs = 400;
// The command "take the word": the window comes forward first, since some desktops give a
// program the clipboard's present content only once it has the focus.
constexpr int TakeWaitMs = 250;

QString quotedName(const QString &path) {
    return QStringLiteral(" \"") + QFileInfo(path).fileName() + QStringLiteral("\" ");
}

QString reportDetail(const QString &message, const QString &path) {
    return QStringLiteral("Error #75: ") + message + QStringLiteral("\nFile: ") + path;
}

} // namespace

// What OK of the file dialog does for the word list.
class WordCollectorPage::DialogActions : public FileDialogActions {
public:
    explicit DialogActions(WordCollectorPage &page) : m_page(page) {}
    bool wordList_Load(const QString &path) override { return m_page.List_LoadFrom(path); }
    bool wordList_Save(const QString &path) override { return m_page.List_SaveTo(path, false); }
    bool wordList_Export(const QString &path, const QString &description, const QString &notes) override {
        return m_page.List_ExportTo(path, description, notes);
    }

private:
    WordCollectorPage &m_page;
};

WordCollectorPage::WordCollectorPage(AssistantPageHost &host, Assistant &assistant, QObject *parent)
    : WordListPage(host, parent), m_assistant(assistant), m_platform(QGuiApplication::platformName()) {
    m_clipboard = new ClipboardWatch(this);
    connect(m_clipboard, &ClipboardWatch::changed, this, &WordCollectorPage::Clipboard_Look);
}

WordCollectorPage::~WordCollectorPage() = default;

QLineEdit *WordCollectorPage::Field_Make(int field, QWidget *parent) {
    return new EntryField(field, parent);
}

EntryField *WordCollectorPage::entryField(int field) const {
    return static_cast<EntryField *>(txtField[field]);
}

QWidget *WordCollectorPage::Page_Build(QWidget *frame) {
    m_page = new QWidget(frame);
    m_page->setObjectName(QStringLiteral("WordCollectorPage"));
    auto *column = new QVBoxLayout(m_page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(WordListPage::Page_Build(m_page), 1);
    m_charPanel = new SpecialCharsPanel(m_page);
    m_charPanel->hide();
    column->addWidget(m_charPanel);

    for (int i = 0; i < 4; ++i) {
        EntryField *field = entryField(i);
        if (i > 0)
            field->setFieldAbove(txtField[i - 1]);
        connect(field, &EntryField::focused, this, [this](int which) { m_lastField = which; });
        connect(field, &EntryField::clipboardCommand, this, &WordCollectorPage::Command_Run);
    }
    connect(lstEntries, &QListWidget::currentRowChanged, this, &WordCollectorPage::Entry_Load);
    connect(cmdSaveEntry, &QPushButton::clicked, this, &WordCollectorPage::Entry_Save);
    connect(cmdDeleteEntry, &QPushButton::clicked, this, &WordCollectorPage::Entry_Delete);
    connect(m_charPanel, &SpecialCharsPanel::chosen, this, [this](const QString &character) {
        entryField(m_lastField < 0 ? 0 : m_lastField)->TypedBox_Insert(character);
    });
    // The status bar's panels are set with the texts: the window builds them after the pages.
    lstEntries->addItem(QString());
    lstEntries->setCurrentRow(0);
    return m_page;
}

void WordCollectorPage::Texts_Apply() {
    WordListPage::Texts_Apply();
    m_charPanel->Texts_Apply();
    if (QListWidgetItem *first = lstEntries->item(0))
        first->setText(LangText(935));
    FileName_Show();
    m_host.Status_Set(3, QString::number(m_list.countShown()));
}

// ---------------------------------------------------------------------------------------
// Commands

void WordCollectorPage::Command_Run(int toolbarPosition) {
    switch (toolbarPosition) {
    case ToolNew:
        File_New(true, false);
        return;
    case ToolLoad:
        File_Load(true);
        return;
    case ToolSave:
        File_Save();
        return;
    case ToolExport:
        File_Export();
        return;
    case ToolCut:
        Text_Cut();
        return;
    case ToolCopy:
        Text_Copy();
        return;
    case ToolPaste:
        Text_Paste();
        return;
    default:
        return;
    }
}

void WordCollectorPage::Command_SaveUnderName() {
    File_SaveAs();
}

void WordCollectorPage::Key_Enter() {
    Entry_Save();
}

bool WordCollectorPage::hasUnsavedChanges() const {
    return m_assistant.state.WordListChanged;
}

// ---------------------------------------------------------------------------------------
// The entries

WordEntry WordCollectorPage::Fields_Read() const {
    return {txtField[0]->text(), txtField[1]->text(), txtField[2]->text(), txtField[3]->text()};
}

void WordCollectorPage::Fields_Show(const WordEntry &entry) {
    txtField[0]->setText(entry.Foreign);
    txtField[1]->setText(entry.Native);
    txtField[2]->setText(entry.Pronunciation);
    txtField[3]->setText(entry.Annotation);
}

void WordCollectorPage::Entries_LoadToList() {
    {
        const QSignalBlocker block(lstEntries);
        lstEntries->clear();
        lstEntries->addItem(LangText(935));
        for (int slot : m_list.shownSlots()) {
            auto *item = new QListWidgetItem(m_list.at(slot).Foreign, lstEntries);
            item->setData(Qt::UserRole, slot);
        }
        lstEntries->setCurrentRow(0);
    }
    Entry_Load(0);
    m_host.Status_Set(3, QString::number(m_list.countShown()));
}

void WordCollectorPage::Entry_Load(int item) {
    const QListWidgetItem *chosen = item > 0 ? lstEntries->item(item) : nullptr;
    if (!chosen) {
        m_selected = -1;
        Fields_Show(WordEntry{});
        return;
    }
    m_selected = chosen->data(Qt::UserRole).toInt();
    Fields_Show(m_list.at(m_selected));
}

void WordCollectorPage::Entry_Save() {
    const bool warn = m_assistant.isLoggedIn() && m_assistant.currentUser().WarnAbove50 != 0;
    const WordEntry fields = Fields_Read();
    const EntrySaveResult saved = ::Entry_Save(m_list, m_selected, fields, warn);
    switch (saved.outcome) {
    case EntrySaveOutcome::Invalid:
        return;
    case EntrySaveOutcome::Duplicate:
        Message_Show(MessageIcon::Error, LangText(946) + u'\n' + fields.Foreign.trimmed(), m_assistant.app.Title);
        return;
    case EntrySaveOutcome::Unencodable:
        Message_Show(MessageIcon::Error, LangText(kEntryUnencodableText), m_assistant.app.Title);
        return;
    case EntrySaveOutcome::Stored:
        break;
    }
    Entries_LoadToList();
    File_Changes(true);
    txtField[0]->setFocus();
    if (saved.warnAbove50)
        Message_Show(MessageIcon::Information, LangText(947), m_assistant.app.Title);
}

void WordCollectorPage::Entry_Delete() {
    if (!::Entry_Delete(m_list, m_selected))
        return;
    Entries_LoadToList();
    File_Changes(true);
}

// ---------------------------------------------------------------------------------------
// The word list and its file

void WordCollectorPage::File_Changes(bool changed) {
    m_assistant.state.WordListChanged = changed;
    m_host.Commands_Refresh();
}

void WordCollectorPage::FileName_Show() {
    m_host.Status_Set(1, FileName_OutPut(m_assistant.state.WordListFile, LangText(934)));
}

void WordCollectorPage::LastFile_Set(const QString &file) {
    if (m_assistant.isLoggedIn())
        m_assistant.currentUser().LastWordListFile = file;
}

void WordCollectorPage::List_Take(const WordList &list, const QString &file, bool changed) {
    m_list = list;
    m_assistant.state.WordListFile = file;
    m_exportDescription.clear();
    m_exportNotes.clear();
    Entries_LoadToList();
    FileName_Show();
    File_Changes(changed);
}

bool WordCollectorPage::File_New(bool askUser, bool keepLast) {
    if (askUser && m_assistant.state.WordListChanged &&
        Message_Ask(MessageIcon::Question, LangText(933), m_assistant.app.Title, MessageButtons::YesNoDefaultNo) !=
            MessageAnswer::Yes)
        return false;
    List_Take(WordList(), QString(), false);
    if (!keepLast)
        LastFile_Set(QString());
    return true;
}

void WordCollectorPage::File_Load(bool askUser) {
    if (askUser && m_assistant.state.WordListChanged &&
        Message_Ask(MessageIcon::Warning, LangText(950), m_assistant.app.Title, MessageButtons::YesNoDefaultNo) !=
            MessageAnswer::Yes)
        return;
    Dialog_Run(PurposeLoadWordList);
}

void WordCollectorPage::File_Save() {
    if (m_assistant.state.WordListFile.isEmpty())
        File_SaveAs();
    else
        List_SaveTo(m_assistant.state.WordListFile, true);
}

void WordCollectorPage::File_SaveAs() {
    Dialog_Run(PurposeSaveWordList);
}

void WordCollectorPage::File_Export() {
    Dialog_Run(PurposeExportUnit);
}

FileDialogResult WordCollectorPage::Dialog_Run(int purpose) {
    if (!m_assistant.isLoggedIn())
        return {};
    AssistantState &state = m_assistant.state;
    FileDialogRequest request = FileDialog_RequestFor(m_assistant, purpose);
    request.ExportDescription = m_exportDescription;
    request.ExportNotes = m_exportNotes;

    state.FileDialogPurpose = purpose;
    m_host.Window_Show();
    m_host.Dialog_Opened(true);
    DialogActions actions(*this);
    const FileDialogResult result = AssistantFiles::FileDialog_Run(request, &actions, m_page->window());
    m_host.Dialog_Opened(false);
    state.FileDialogPurpose = PurposeNone;
    FileDialog_KeepFolder(m_assistant, result);
    return result;
}

bool WordCollectorPage::List_LoadFrom(const QString &path) {
    const WordListLoadResult loaded = File_LoadLXA(path);
    if (loaded.status == WordListLoadStatus::Ok) {
        List_Take(loaded.list, path, false);
        LastFile_Set(path);
        return true;
    }
    // The learner goes on with an empty, untitled list; the file stays as it is.
    List_Take(WordList(), QString(), false);
    LastFile_Set(QString());
    Message_Show(MessageIcon::Error, LangText(kWordListUnreadableText) + u'\n' + path, m_assistant.app.Title);
    return false;
}

bool WordCollectorPage::List_SaveTo(const QString &path, bool overwrite) {
    WordListSaveResult saved = File_SaveLXA(path, m_list, overwrite);
    if (saved.status == WordListSaveStatus::Exists) {
        if (Message_Ask(MessageIcon::Warning, LangText(982) + quotedName(saved.path) + LangText(984),
                        m_assistant.app.Title, MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
            return false;
        saved = File_SaveLXA(path, m_list, true);
    }
    switch (saved.status) {
    case WordListSaveStatus::Ok:
        m_assistant.state.WordListFile = saved.path;
        LastFile_Set(saved.path);
        FileName_Show();
        File_Changes(false);
        return true;
    case WordListSaveStatus::WriteProtected:
        Message_Show(MessageIcon::Error, LangText(986), m_assistant.app.Title);
        return false;
    case WordListSaveStatus::Unencodable:
        Message_Show(MessageIcon::Error, LangText(kEntryUnencodableText), m_assistant.app.Title);
        return false;
    case WordListSaveStatus::Exists:
    case WordListSaveStatus::Failed:
        break;
    }
    Error_Report(QString::fromLatin1(kWordListSaveMessage), QString::fromLatin1(kWordListSaveProcedure),
                 reportDetail(saved.message, saved.path), false);
    return false;
}

bool WordCollectorPage::List_ExportTo(const QString &path, const QString &description, const QString &notes) {
    const QFileInfo target(path);
    const QString userDir = m_assistant.currentUser().UserDir;
    auto exportTo = [&](bool overwrite) {
        return File_ExportLXAToLXU(target.absolutePath(), target.fileName(), m_list, description, notes,
                                   QDate::currentDate(), userDir, overwrite);
    };
    WordListExportResult exported = exportTo(false);
    if (exported.status == WordListExportStatus::Exists) {
        if (Message_Ask(MessageIcon::Warning, LangText(982) + quotedName(exported.path) + LangText(984),
                        m_assistant.app.Title, MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
            return false;
        exported = exportTo(true);
    }
    switch (exported.status) {
    case WordListExportStatus::Ok:
        m_exportDescription = description;
        m_exportNotes = notes;
        return true;
    case WordListExportStatus::InvalidName:
        Message_Show(MessageIcon::Error, LangText(12), m_assistant.app.Title);
        return false;
    case WordListExportStatus::Refused:
        Message_Show(MessageIcon::Error, LangText(982) + quotedName(exported.path) + LangText(983),
                     m_assistant.app.Title);
        return false;
    case WordListExportStatus::WriteProtected:
        Message_Show(MessageIcon::Error, LangText(985), m_assistant.app.Title);
        return false;
    case WordListExportStatus::Exists:
    case WordListExportStatus::Failed:
        break;
    }
    Error_Report(QString::fromLatin1(kWordListExportMessage), QString::fromLatin1(kWordListExportProcedure),
                 reportDetail(exported.message, exported.path), false);
    return true;
}

// ---------------------------------------------------------------------------------------
// A learner's session

void WordCollectorPage::User_LoggedIn() {
    m_watcher.setFilter(Filter_Now());
    File_New(false, true);
    const AssistantUserSettings &user = m_assistant.currentUser();
    Recovery_Offer();
    if (!m_assistant.state.WordListChanged && user.AutoLoadLastFile != 0 && !user.LastWordListFile.isEmpty() &&
        QFileInfo(user.LastWordListFile).isFile())
        List_LoadFrom(user.LastWordListFile);
    if (!ClipboardWatch::ClipboardWatch_SeesBackgroundCopies(m_platform) && !m_takeOffered) {
        m_takeOffered = true;
        m_host.ClipboardTake_Offer(LangText(2641));
    }
}

// A list kept when the last session ended without anyone to ask comes back once.
void WordCollectorPage::Recovery_Offer() {
    const QString userDir = m_assistant.currentUser().UserDir;
    if (!WordListRecovery_Offered(userDir))
        return;
    if (Message_Ask(MessageIcon::Question, LangText(kWordListRecoveryQuestion), m_assistant.app.Title,
                    MessageButtons::YesNo) == MessageAnswer::Yes) {
        const WordListRecoveryRead read = WordListRecovery_Read(userDir);
        if (read.result.status == WordListRecoveryStatus::Ok)
            List_Take(read.list, QString(), true);
        else
            Message_Show(MessageIcon::Error, LangText(kWordListUnreadableText), m_assistant.app.Title);
    }
    WordListRecovery_Delete(userDir);
}

bool WordCollectorPage::Session_Leave(SessionLeave why) {
    if (!m_assistant.isLoggedIn())
        return true;
    const AssistantState &state = m_assistant.state;
    const AssistantUserSettings &user = m_assistant.currentUser();
    const QString file = state.WordListFile;
    const bool fileExists = !file.isEmpty() && QFileInfo(file).isFile();
    const bool autoSave = user.AutoSaveFile != 0;

    if (why == SessionLeave::DesktopEnd) {
        // Nobody can be asked: a named list is saved, anything else kept for the next login.
        switch (WordList_EndStep(m_list, state.WordListChanged, file, fileExists, autoSave)) {
        case WordListEndStep::Nothing:
            return true;
        case WordListEndStep::SaveToFile:
            if (File_SaveLXA(file, m_list, true).status == WordListSaveStatus::Ok) {
                File_Changes(false);
                return true;
            }
            [[fallthrough]];
        case WordListEndStep::KeepRecovery: {
            const WordListRecoveryResult kept = WordListRecovery_Write(user.UserDir, m_list);
            if (kept.status != WordListRecoveryStatus::Ok)
                std::fprintf(stderr, "lexitor-assistant: the unsaved word list could not be kept: %s\n",
                             qPrintable(kept.message));
            return true;
        }
        }
        return true;
    }

    if (!state.WordListChanged)
        return true;
    if (autoSave && fileExists && List_SaveTo(file, true))
        return true;
    const QString question = why == SessionLeave::End ? LangText(944) : LangText(945);
    return Message_Ask(MessageIcon::Warning, question, m_assistant.app.Title, MessageButtons::YesNoDefaultNo) ==
           MessageAnswer::Yes;
}

// ---------------------------------------------------------------------------------------
// Auto-insert and the clipboard

AutoInsertFilter WordCollectorPage::Filter_Now() const {
    AutoInsertFilter filter;
    if (!m_assistant.isLoggedIn())
        return filter;
    const AssistantUserSettings &user = m_assistant.currentUser();
    filter.AutoInsertType = user.AutoInsertType;
    filter.UseMaxWordLength = user.UseMaxWordLength;
    filter.MaxWordLength = user.MaxWordLength;
    filter.UseMinWordLength = user.UseMinWordLength;
    filter.MinWordLength = user.MinWordLength;
    filter.UseMaxWordCount = user.UseMaxWordCount;
    filter.MaxWordCount = user.MaxWordCount;
    filter.IgnoreNewLines = user.IgnoreNewLines;
    filter.IgnoreFigures = user.IgnoreFigures;
    filter.IgnoreURLs = user.IgnoreURLs;
    return filter;
}

bool WordCollectorPage::watching() const {
    return m_watcher.isOn() && m_timersOn;
}

void WordCollectorPage::AutoInsert_Switch(bool on) {
    if (on && !m_watcher.isOn())
        Wayland_Notice();
    m_watcher.setFilter(Filter_Now());
    m_watcher.AutoInsert_Activate(on, ClipboardWatch::Offer_Now(), &ClipboardWatch::Text_Now);
    m_clipboard->setWatching(watching());
}

// Said once a run: where the desktop hides the clipboard's changes from programs in the
// background, auto-insert sees only what is copied while the Assistant is in front.
void WordCollectorPage::Wayland_Notice() {
    if (m_waylandTold || ClipboardWatch::ClipboardWatch_SeesBackgroundCopies(m_platform))
        return;
    m_waylandTold = true;
    Message_Show(MessageIcon::Information, LangText(2640), m_assistant.app.Title);
}

void WordCollectorPage::Timers_Set(bool on) {
    m_timersOn = on;
    m_clipboard->setWatching(watching());
    // What was copied while a dialog was open is looked at now.
    if (watching())
        QTimer::singleShot(0, this, &WordCollectorPage::Clipboard_Look);
}

void WordCollectorPage::Clipboard_Look() {
    if (!watching())
        return;
    m_watcher.setFilter(Filter_Now());
    if (const std::optional<QString> text =
            m_watcher.AutoInsert_Check(ClipboardWatch::Offer_Now(), &ClipboardWatch::Text_Now))
        Word_Arrived(*text);
}

// The learner asks for the clipboard's word: only the fixed limits apply, not the filters
// of auto-insert, since the learner chose this text.
void WordCollectorPage::Clipboard_Take() {
    if (!m_assistant.isLoggedIn())
        return;
    m_host.Window_Show();
    QTimer::singleShot(TakeWaitMs, this, [this] {
        if (ClipboardOffer_Look(ClipboardWatch::Offer_Now()) != ClipboardLook::ReadText)
            return;
        const std::optional<QString> text = ClipboardWatch::Text_Now();
        if (!text)
            return;
        m_watcher.Clipboard_Remember(*text);
        AutoInsertFilter fixedOnly;
        fixedOnly.AutoInsertType = 1;
        if (AutoInsert_TextValid(*text, fixedOnly))
            Word_Arrived(AutoInsert_FieldText(*text));
    });
}

// A copied word goes into the foreign-word field of a new entry (never into the entry
// selected), the caret into the meaning field, the window to the front.
void WordCollectorPage::Word_Arrived(const QString &fieldText) {
    const EntryEditing next = AutoInsert_Receive({m_selected, Fields_Read()}, fieldText);
    if (next.SelectedEntry != m_selected) {
        const QSignalBlocker block(lstEntries);
        lstEntries->setCurrentRow(0);
    }
    m_selected = next.SelectedEntry;
    Fields_Show(next.Fields);
    m_host.Window_Show();
    txtField[1]->setFocus(Qt::OtherFocusReason);
    m_lastField = 1;
    QTimer::singleShot(ActivationWaitMs, this, [this, fieldText] {
        if (!m_page->window()->isActiveWindow())
            m_host.Tray_Message(m_assistant.app.Title, LangText(2642).arg(fieldText));
    });
}

void WordCollectorPage::Text_Cut() {
    if (m_lastField < 0 || !txtField[m_lastField]->hasSelectedText())
        return;
    Text_Copy();
    txtField[m_lastField]->insert(QString());
}

void WordCollectorPage::Text_Copy() {
    if (m_lastField < 0 || !txtField[m_lastField]->hasSelectedText())
        return;
    const QString text = txtField[m_lastField]->selectedText();
    m_watcher.Clipboard_Remember(text);
    ClipboardWatch::Text_Put(text);
}

void WordCollectorPage::Text_Paste() {
    if (m_lastField < 0)
        return;
    const std::optional<QString> text = ClipboardWatch::Text_Now();
    if (!text || text->isEmpty())
        return;
    txtField[m_lastField]->insert(String_RemoveNewLines(*text));
    txtField[m_lastField]->setFocus();
}

// ---------------------------------------------------------------------------------------
// The special-character panel

void WordCollectorPage::SpecialChars_Show(bool shown) {
    if (!m_charPanel || shown == !m_charPanel->isHidden())
        return;
    QWidget *window = m_page->window();
    const int growBy = Twips_ToPixels(CharPanelTwips);
    if (shown) {
        const QScreen *screen = window->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const QRect frame = window->frameGeometry();
        m_movedUp = area.isValid() ? SpecialChars_MoveUp(frame.top(), frame.height() + growBy, growBy, area.top(),
                                                         area.bottom() + 1)
                                   : 0;
        m_charPanel->show();
        window->setFixedHeight(window->height() + growBy);
        if (m_movedUp)
            window->move(window->pos() - QPoint(0, m_movedUp));
    } else {
        m_charPanel->hide();
        window->setFixedHeight(window->height() - growBy);
        if (m_movedUp)
            window->move(window->pos() + QPoint(0, m_movedUp));
        m_movedUp = 0;
    }
}
