#pragma once

#include <QString>

// The learners' folders in the data root, as both programs make sure of them at login.

// What lies at a path, links not followed.
enum class UserDirState {
    Missing, // nothing of that name
    Folder,  // a real folder
    Link,    // a symbolic link, wherever it points
    Other,   // a file or anything else that is no folder
};
UserDirState Users_DirState(const QString &path);

// Makes sure the learner's folders exist, open to the learner only: the folder userName as
// a real folder directly in dataRoot, "options" as a real folder in it. A name that is no
// folder name, or a folder that cannot be made, is a fatal report from
// "FRMLogin_Users_CreateDir()" with userDirFailure or optionsFailure; a link in the place of
// either is refused with text 2020. False in each of these cases.
bool UserFolder_Ensure(const QString &dataRoot, const QString &userName,
                       const QString &userDirFailure, const QString &optionsFailure);
