#pragma once

#include "assistant/collector/AutoInsertWatcher.h"
#include "assistant/collector/WordList.h"
#include "assistant/shell/pages/WordListPage.h"

#include <QString>

struct Assistant;
struct FileDialogRequest;
struct FileDialogResult;
class ClipboardWatch;
class EntryField;
class FileDialogActions;
class SpecialCharsPanel;
class QVBoxLayout;

// The word list page with its behaviour: the entries of the current word list in the
// entry list and the four fields (Enter saves the entry, the delete button removes it),
// the special-character panel, the word list's files (new, load, save, save under a name,
// export as a unit, through the Assistant's file dialog), what happens to unsaved changes
// when the learner leaves, and auto-insert: a word copied in another program arrives in
// the foreign-word field of a new entry with the caret in the meaning field.
//
// The current file and whether the list has unsaved changes are the Assistant's state
// (WordListFile, WordListChanged); the learner's LastWordListFile follows the file.
class WordCollectorPage : public WordListPage {
    Q_OBJECT
public:
    WordCollectorPage(AssistantPageHost &host, Assistant &assistant, QObject *parent = nullptr);
    ~WordCollectorPage() override;

    // AssistantPage
    QWidget *Page_Build(QWidget *frame) override;
    void Texts_Apply() override;
    void Command_Run(int toolbarPosition) override;
    void Command_SaveUnderName() override;
    void Key_Enter() override;
    bool hasUnsavedChanges() const override;
    void AutoInsert_Switch(bool on) override;
    void Clipboard_Take() override;
    void SpecialChars_Show(bool shown) override;
    void Timers_Set(bool on) override;
    void User_LoggedIn() override;
    bool Session_Leave(SessionLeave why) override;

    // The entries.
    void Entry_Save();
    void Entry_Delete();
    // Shows item of the entry list (0: a new entry) in the fields.
    void Entry_Load(int item);
    void Entries_LoadToList();

    // The word list's files. File_New asks about unsaved changes when askUser (false: No
    // was answered); keepLast leaves the learner's LastWordListFile as it is.
    bool File_New(bool askUser, bool keepLast);
    void File_Load(bool askUser);
    void File_Save();
    void File_SaveAs();
    void File_Export();

    // The toolbar's cut, copy and paste on the entry field active last.
    void Text_Cut();
    void Text_Copy();
    void Text_Paste();

    // One look at the clipboard, as the clipboard watch calls it after a change.
    void Clipboard_Look();

    const WordList &wordList() const { return m_list; }
    int selectedEntry() const { return m_selected; }
    SpecialCharsPanel *charPanel() const { return m_charPanel; }
    ClipboardWatch *clipboardWatch() const { return m_clipboard; }
    const QString &exportDescription() const { return m_exportDescription; }

    // The platform the clipboard rules follow (QGuiApplication::platformName() unless a
    // test says otherwise); set before the learner logs in.
    void setPlatformName(const QString &name) { m_platform = name; }

protected:
    QLineEdit *Field_Make(int field, QWidget *parent) override;

private:
    class DialogActions;
    friend class DialogActions;

    EntryField *entryField(int field) const;
    WordEntry Fields_Read() const;
    void Fields_Show(const WordEntry &entry);
    void File_Changes(bool changed);
    void FileName_Show();
    void List_Take(const WordList &list, const QString &file, bool changed);
    void LastFile_Set(const QString &file);
    FileDialogResult Dialog_Run(int purpose);
    // The three file steps behind the dialog's OK; true when done.
    bool List_LoadFrom(const QString &path);
    bool List_SaveTo(const QString &path, bool overwrite);
    bool List_ExportTo(const QString &path, const QString &description, const QString &notes);
    void Word_Arrived(const QString &fieldText);
    void Recovery_Offer();
    void Wayland_Notice();
    AutoInsertFilter Filter_Now() const;
    bool watching() const;

    Assistant &m_assistant;
    WordList m_list;
    int m_selected = -1;
    int m_lastField = -1;
    QString m_exportDescription;
    QString m_exportNotes;

    AutoInsertWatcher m_watcher;
    ClipboardWatch *m_clipboard = nullptr;
    bool m_timersOn = false;
    QString m_platform;
    bool m_waylandTold = false;
    bool m_takeOffered = false;

    QWidget *m_page = nullptr;
    SpecialCharsPanel *m_charPanel = nullptr;
    int m_movedUp = 0;
};
