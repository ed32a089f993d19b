#include "shared/files/UserFolders.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileNames.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString kProcedure = QStringLiteral("FRMLogin_Users_CreateDir()");

// Makes the folder name in parent unless it is there as a real folder. A link in its place
// is refused with a message; a folder that cannot be made is a fatal report.
bool ensureOwnFolder(const QString &parent, const QString &name, const QString &failure) {
    const QString path = Path_Join(parent, name);
    UserDirState state = Users_DirState(path);
    if (state == UserDirState::Missing) {
        System_CreateDir(parent, name);
        state = Users_DirState(path);
    }
    switch (state) {
    case UserDirState::Folder:
        return true;
    case UserDirState::Link:
        Message_Show(MessageIcon::Error, LangText(2020));
        return false;
    case UserDirState::Missing:
    case UserDirState::Other:
        break;
    }
    Error_Report(failure, kProcedure, QString(), true);
    return false;
}

} // namespace

UserDirState Users_DirState(const QString &path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? UserDirState::Missing : UserDirState::Other;
    if (S_ISLNK(st.st_mode))
        return UserDirState::Link;
    return S_ISDIR(st.st_mode) ? UserDirState::Folder : UserDirState::Other;
}

bool UserFolder_Ensure(const QString &dataRoot, const QString &userName,
                       const QString &userDirFailure, const QString &optionsFailure) {
    // The name becomes a folder directly in the data root: it must not lead anywhere else.
    if (!FileName_IsValid(userName)) {
        Error_Report(userDirFailure, kProcedure,
                     QStringLiteral("The user name is no folder name: ") + userName, true);
        return false;
    }
    return ensureOwnFolder(dataRoot, userName, userDirFailure) &&
           ensureOwnFolder(Path_Join(dataRoot, userName), QStringLiteral("options"), optionsFailure);
}
