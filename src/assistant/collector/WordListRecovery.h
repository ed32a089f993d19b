#pragma once

#include "assistant/collector/WordList.h"
#include "assistant/collector/WordListFile.h"
#include "shared/lang/LangTexts.h"

#include <QString>

// The question of the offer at login (yes/no).
inline constexpr int kWordListRecoveryQuestion = TextNo(2500);

// The copy of a word list that could not be saved when the Assistant's session ended (the
// desktop session ends, the program is told to stop): it is kept in the learner's folder
// and offered at the learner's next login.
//
// It lies in the learner's "options" folder as "UnsavedWordList.lxw", in the word list file
// format; the Assistant's file dialog lists only ".lxa" files, so it never shows there. It
// is read and written only as a real file in a real "options" folder inside the learner's
// folder: a link in either place is refused.

// What the end of a session does with the current word list, where nobody can be asked.
enum class WordListEndStep {
    Nothing,      // no unsaved changes, or an empty list that is not saved to its file
    SaveToFile,   // a named list whose file exists, and the learner lets changes be saved on leaving
    KeepRecovery, // otherwise: keep a recovery copy (also when SaveToFile fails); it comes
                  // back as an untitled list
};

// currentFile empty: the untitled list. autoSaveFile is the learner's setting.
WordListEndStep WordList_EndStep(const WordList &list, bool changed, const QString &currentFile,
                                 bool currentFileExists, bool autoSaveFile);

QString WordListRecovery_Path(const QString &userDir);

enum class WordListRecoveryStatus {
    Ok,
    NotFound, // there is no copy
    Refused,  // a link, or a place outside the learner's folder
    Failed,   // reading or writing failed (message says why)
};

struct WordListRecoveryResult {
    WordListRecoveryStatus status = WordListRecoveryStatus::Ok;
    QString message; // English, for logs
};

// Writes the copy atomically, replacing an older one.
WordListRecoveryResult WordListRecovery_Write(const QString &userDir, const WordList &list);

// The offer rule: at login the learner is asked (text 2500) when a copy is there, a real
// file in its place. Yes takes the copy as the current, untitled and changed list; either
// answer removes the copy (WordListRecovery_Delete), so it is offered once.
bool WordListRecovery_Offered(const QString &userDir);

struct WordListRecoveryRead {
    WordListRecoveryResult result;
    WordList list; // the empty list unless result is Ok
};
WordListRecoveryRead WordListRecovery_Read(const QString &userDir);

// Removes the copy (a link in its place is removed, never what it leads to). Failed when the
// copy is still there afterwards.
WordListRecoveryResult WordListRecovery_Delete(const QString &userDir);
