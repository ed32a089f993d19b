#pragma once

#include <QString>

#include <optional>

// The small file management of the Assistant's file dialog, on full native paths: a new
// folder, deleting, renaming and pasting a cut or copied file. Each operation acts inside
// the folder it is given and changes nothing before everything it checks has passed;
// questions go through Message_Ask, refusals are told with the dialog's texts, and
// failures are reported (Error_Report), never shown as done.

// The input box the operations ask a name with (the dialog shows it).
class FileDialogAsk {
public:
    virtual ~FileDialogAsk() = default;
    // prompt, title and the proposed answer; no value when the learner cancelled.
    virtual std::optional<QString> askText(const QString &prompt, const QString &title, const QString &proposed) {
        (void)prompt;
        (void)title;
        (void)proposed;
        return std::nullopt;
    }
};

enum class FileOpOutcome {
    Done,    // the files changed as asked
    Nothing, // nothing to do: cancelled, the same file or folder, or the learner said no
    Refused, // a refused name, or the target exists: told, nothing changed
    Failed,  // told or reported; the files as they were
};

// The dialog's file clipboard: a file and what pasting it does.
enum class FileClipOperation { None = -1, Move = 0, Copy = 1 };
struct FileClipboard {
    QString Source;
    FileClipOperation Operation = FileClipOperation::None;
};

// New folder (texts 978 to 980): a valid name (FileName_IsValid, else text 12) that no
// file or folder of folder holds yet (else text 981) is created there; created gets its path.
FileOpOutcome Folder_Create(const QString &folder, FileDialogAsk &ask, QString *created = nullptr);

// Deletes the file after the learner agreed (text 976); its write protection goes first
// (text 977 when it cannot).
FileOpOutcome File_Delete(const QString &path);

// The name a file is renamed to: the typed name, with the old name's extension (from its
// last ".") appended unless the typed name already ends with it in any letter case.
QString FileRename_Name(const QString &oldName, const QString &typed);

// Renames the file in its folder (texts 972, 973). The name is checked before anything
// changes: an invalid one gives text 12 and the box asks again with it, an existing file
// or folder of that name text 974; then the write protection goes (text 975 when it
// cannot). newPath gets the new path.
FileOpOutcome File_ReName(const QString &path, FileDialogAsk &ask, QString *newPath = nullptr);

// Pastes the clipboard's file into folder under its own name. Nothing happens for no
// operation, a source that is gone, or a source already in that folder. An existing
// target is replaced after the learner agreed (text 970; its write protection goes
// first, text 971 when it cannot): a move renames the source over it, a copy writes a
// new file beside it that then takes its place. target gets the target's path.
FileOpOutcome File_Paste(const FileClipboard &clipboard, const QString &folder, QString *target = nullptr);
