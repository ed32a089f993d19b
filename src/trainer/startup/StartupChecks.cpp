#include "trainer/startup/StartupChecks.h"

#include "shared/errors/Messages.h"
#include "shared/files/FileSystem.h"
#include "shared/files/SystemFolders.h"
#include "shared/lang/LanguagePack.h"
#include "shared/text/Numbers.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kUserBaseDir = QStringLiteral("UserBaseDir");
const QString kDataRootName = QStringLiteral("Lexitor");

QString withTrailingSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// True when the data root exists below base as a folder, creating it when the base
// folder exists. A file named "Lexitor" is no data root.
bool ensureDataRoot(const QString &base) {
    if (!QDir::isAbsolutePath(base))
        return false; // a relative base would depend on the current folder
    const QFileInfo dataRoot(base + kDataRootName);
    if (dataRoot.isDir())
        return true;
    if (dataRoot.exists() || dataRoot.isSymLink())
        return false;
    // A base that cannot hold the data root (missing, a path through a file, a folder
    // nothing can be made in) makes the caller ask for another one: the message and the
    // question say all, without a report on top of them.
    if (!QFileInfo(base).isDir())
        return false;
    return Dir_CreatePrivate(base + kDataRootName) && QFileInfo(base + kDataRootName).isDir();
}

} // namespace

void AppSettings_SetVersions(AppSettings &app) {
    app.ProgramVersion = ProgramVersion_Current();
    app.UnitFileVersion = QStringLiteral("1.00");
    app.TendFileVersion = QStringLiteral("1.00");
}

QString FileFormat_StoredVersion(const SettingsStore &store) {
    return store.value(QStringLiteral("VersionInfo"), QStringLiteral("FileData"), QStringLiteral("0.00"));
}

FileFormatAction FileFormat_Check(const QString &fileData, const QString &unitFileVersion,
                                  int userCount) {
    const double stored = Number_Val(fileData);
    const double current = Number_Val(unitFileVersion);
    if (stored > current)
        return FileFormatAction::Fatal;
    if (stored < current && userCount > 0)
        return FileFormatAction::OfferConversion;
    return FileFormatAction::Nothing;
}

QString FileFormat_FatalMessage() {
    return QStringLiteral("Your existing Lexitor files use a file format that is not yet supported by Lexitor.");
}

QString FileFormat_FatalProcedure() {
    return QStringLiteral("FRMIntro_Form_Load()");
}

QString FileFormat_FatalDetail(const QString &fileData, const QString &unitFileVersion) {
    return QStringLiteral("Your Lexitor version is too old and does not support the latest file format of "
                          "your files. Please try to update your software!") +
           QStringLiteral("\n\nFile version: ") + fileData +
           QStringLiteral("\nSupported file version by this software version: ") + unitFileVersion +
           QStringLiteral("\n\nPlease consult the software author for further assistance");
}

QString UserBaseDir_FailureMessage(bool german) {
    if (german)
        return QStringLiteral("Kann Benutzerverzeichnis nicht erstellen! Bitte w\u00e4hlen Sie ein Verzeischnis "
                              "aus, auf dem Sie Zugriffsrechte haben!");
    return QStringLiteral("Cannot create user directory! Please select a directory with read and write access!");
}

bool UserBaseDir_Check(SettingsStore &store, AppSettings &app, const UserBaseDirAsk &ask) {
    const QString defaultBase = UserBaseDir_Default();
    QString base = store.value(kSettings, kUserBaseDir, defaultBase);
    if (!base.isEmpty())
        base = withTrailingSlash(base);
    // The documents folder may not exist yet on a fresh system: it is the system's
    // folder for the user's files, so it is made rather than asking for another one.
    if (base == defaultBase && base != QStringLiteral("/") && !QFileInfo(base).exists())
        QDir().mkpath(base);

    // Where the question starts: the home folder.
    QString fallback = withTrailingSlash(QDir::homePath());
    while (!ensureDataRoot(base)) {
        Message_Show(MessageIcon::Error, UserBaseDir_FailureMessage(Language_IsGerman(app.LangPack)));
        if (ask) {
            const QString chosen = ask(fallback);
            if (!chosen.isEmpty())
                fallback = withTrailingSlash(chosen);
        }
        base = fallback;
    }
    store.setValue(kSettings, kUserBaseDir, base);
    store.sync();
    AppSettings_SetUserBaseDir(app, base);
    return true;
}
