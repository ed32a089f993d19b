#pragma once

#include "shared/settings/UserSettings.h"
#include "trainer/study/StudyOptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Option sets: the options of the test page or of the learning page saved under a name,
// one file per set in the user's "options" folder ("<name>.lxo1" for a test set,
// "<name>.lxo2" for a learning set). Each file holds one Windows-1252 line ended by CR LF:
// the values of the page's controls separated by "," without blanks; an option button as
// "#TRUE#" or "#FALSE#", a check box as 0 or 1, a slider as its number, a placeholder as
// "#Empty#" in double quotes. The page's option set box lists the standard set (text
// 140), the custom entry (text 141) and the saved sets of its kind.

enum class OptionSetKind { Test, Learning };

// "lxo1" or "lxo2".
QString OptionSet_Extension(OptionSetKind kind);

// The line of a page (without its line end). Slider values are brought into their range.
QString OptionSet_SerialiseTest(const TestPageState &page);
QString OptionSet_SerialiseLearn(const LearnPageState &page);

// Applying a line: the fields are the texts between the commas (quotes are not
// interpreted); a missing field, a value that is not a number or a boolean, and a value
// outside its control's range take the page's standard value. Option buttons are set in
// field order: within a group the last one set to true wins; a group without one keeps
// its standard choice. A check box reads 0/1 (or "#TRUE#"/"#FALSE#").
TestPageState OptionSet_ParseTest(QStringView line);
LearnPageState OptionSet_ParseLearn(QStringView line);

// The name of a set as given (by a path, or with its extension): the part after the last
// "\" or "/", without a trailing "." and the kind's extension.
QString OptionSet_NormaliseName(const QString &name, OptionSetKind kind);

// The file of a set in the options folder.
QString OptionSet_FilePath(const QString &optionsDir, const QString &name, OptionSetKind kind);

// The saved sets of a kind: the names of the regular files with the kind's extension that
// are valid set names, sorted (letter case ignored first, then exact).
QStringList OptionSet_List(const QString &optionsDir, OptionSetKind kind);

// Reads and parses a set's file. A file that cannot be read is reported ("Configuration
// files could not be loaded!") and gives nothing: the box then shows its custom entry and
// the page keeps its values.
std::optional<TestPageState> OptionSet_LoadTest(const QString &optionsDir, const QString &name);
std::optional<LearnPageState> OptionSet_LoadLearn(const QString &optionsDir, const QString &name);

// ---------------------------------------------------------------------------------------
// Saving and deleting (the dialog "Optionssätze verwalten")

enum class OptionSaveStatus {
    Saved,       // written; the box is refilled selecting savedName
    InvalidName, // text 12 was shown; the focus goes back to the name box
    Declined,    // the set exists and the user did not want to replace it: the dialog stays
    Failed,      // the write failed (reported); an old file of that name stays
};

struct OptionSaveResult {
    OptionSaveStatus status = OptionSaveStatus::Failed;
    QString savedName;
};

// OptionFile_Save: the name without a trailing "." and extension must be a valid file
// name (text 12 otherwise). An existing set of that name is replaced only after the user
// agreed (text 715, the name in double quotes, text 716; Yes/No), atomically: a failed
// write keeps the old set.
OptionSaveResult OptionFile_Save(const QString &optionsDir, OptionSetKind kind, const QString &name,
                                 const QString &line);
inline OptionSaveResult OptionFile_Save(const QString &optionsDir, const QString &name,
                                        const TestPageState &page) {
    return OptionFile_Save(optionsDir, OptionSetKind::Test, name, OptionSet_SerialiseTest(page));
}
inline OptionSaveResult OptionFile_Save(const QString &optionsDir, const QString &name,
                                        const LearnPageState &page) {
    return OptionFile_Save(optionsDir, OptionSetKind::Learning, name, OptionSet_SerialiseLearn(page));
}

enum class OptionDeleteStatus {
    Deleted,  // gone; the dialog disables save and delete, empties the name box, refills the list
    Declined, // the user did not confirm
    Refused,  // not a listed set of this kind inside the options folder: nothing deleted
    Failed,   // the file could not be deleted (reported); the dialog closes
};

// OptionFile_Delete: deletes only a set that OptionSet_List lists now (compared exactly,
// with or without its extension) and whose file lies directly in the options folder.
// With ask, text 717, a line break and the name are asked first (Yes/No).
OptionDeleteStatus OptionFile_Delete(const QString &optionsDir, OptionSetKind kind, const QString &name,
                                     bool ask);

// ---------------------------------------------------------------------------------------
// The option set box of a page

enum class OptionSheetApply {
    Standard, // entry 0: the standard values are applied
    Nothing,  // entry 1 (custom): the page keeps what it shows
    File,     // a saved set: its file was read and applied
};

class OptionSheetBox {
public:
    explicit OptionSheetBox(OptionSetKind kind) : m_kind(kind) {}

    OptionSetKind kind() const { return m_kind; }

    // General_OptionSheetsLoadList: refills the box from the options folder and selects
    // the first entry whose text equals the name (normalised first), else entry 0; the
    // selection is then applied to the page.
    OptionSheetApply loadList(const QString &optionsDir, const QString &name, TestPageState &page);
    OptionSheetApply loadList(const QString &optionsDir, const QString &name, LearnPageState &page);

    // A selection in the box (General_OptionSheetsLoad): entry 0 applies the standard
    // values, entry 1 nothing, a saved set its file. A set whose file cannot be read
    // switches the box to the custom entry and leaves the page as it is (Nothing).
    OptionSheetApply select(int index, TestPageState &page);
    OptionSheetApply select(int index, LearnPageState &page);

    // OptionSheets_GetRightListItem: a control of the page changed. Unless a set is being
    // applied, the box switches to its custom entry.
    void optionChanged();
    // While the window puts applied values into its controls, their changes are not
    // the user's.
    void setApplying(bool applying) { m_applying = applying; }
    bool applying() const { return m_applying; }

    // The box's entries: text 140, text 141, then the saved sets.
    QStringList entries() const;
    const QStringList &setNames() const { return m_names; }
    int selected() const { return m_selected; }
    // The page's save button: enabled unless the standard entry is selected.
    bool saveEnabled() const { return m_selected != 0; }
    // The name of the saved set selected, or empty for the standard and custom entries.
    QString selectedSetName() const;

private:
    template <typename Page> OptionSheetApply loadListImpl(const QString &, const QString &, Page &);
    template <typename Page> OptionSheetApply selectImpl(int, Page &);

    OptionSetKind m_kind;
    QString m_optionsDir;
    QStringList m_names;
    int m_selected = 0;
    bool m_applying = false;
};

// LastOptionFile_SaveToUserSettings: the set selected on a page when it is left
// (LastOptionFileTest or LastOptionFileLearning), empty for the standard or custom entry.
void LastOptionFile_SaveToUserSettings(UserSettings &user, const OptionSheetBox &box);
// The name to select when a page is entered: the last set used, or text 140.
QString LastOptionFile_NameOnEntering(const UserSettings &user, OptionSetKind kind);
