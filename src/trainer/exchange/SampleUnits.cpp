#include "trainer/exchange/SampleUnits.h"

#include "shared/Deployment.h"
#include "shared/errors/ErrorReport.h"
#include "shared/files/AtomicFile.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "trainer/exchange/UnitFileExchange.h"
#include "trainer/manager/ManagerPaths.h"

#include <QFile>
#include <QFileInfo>

namespace {

SampleNode folder(const char *key, const char *text, const char *parent) {
    return SampleNode{QString::fromLatin1(key), QString::fromLatin1(text), QString::fromLatin1(parent), QString(),
                      false, true};
}

SampleNode unit(const char *key, const char *text, const char *parent, const char *fileName) {
    return SampleNode{QString::fromLatin1(key), QString::fromLatin1(text), QString::fromLatin1(parent),
                      QString::fromLatin1(fileName), true, false};
}

const SampleNode *findNode(const QString &key) {
    for (const SampleNode &node : Samples_Tree()) {
        if (node.Key == key)
            return &node;
    }
    return nullptr;
}

void reportImportFailure(const QString &procedure, const QString &error, const QString &key,
                         const QString &target) {
    Error_Report(QStringLiteral("An error occurred while importing a file!"), procedure,
                 QStringLiteral("Error #75: ") + error + QStringLiteral("\nResFile: ") + key +
                     QStringLiteral(", DestFile: ") + target,
                 false);
}

} // namespace

const QList<SampleNode> &Samples_Tree() {
    static const QList<SampleNode> tree = {
        folder("englisch", "English - German", ""),
        folder("englisch_voclists", "Lists of words", "englisch"),
        unit("E001", "Figurative language - rhetorical devices and expressions", "englisch_voclists",
             "e_figurative language"),
        unit("E002", "General words #1", "englisch_voclists", "e_general words"),
        unit("E003", "Irregular adjectives - irregular comparatives and superlatives", "englisch_voclists",
             "e_irregular adjectives"),
        unit("E004", "Poetry - useful words and expressions", "englisch_voclists", "e_poetry"),
        unit("E005", "Archaeology and history: important terms", "englisch_voclists", "e_archaeology"),
        unit("E007", "Biotechnology & Cloning", "englisch_voclists", "e_biotechnology"),
        folder("englisch_gramlists", "Grammar Exercises", "englisch"),
        unit("E006", "Usage of 'since' and 'for'", "englisch_gramlists", "e_usage of 'since' and 'for'"),
    };
    return tree;
}

bool Samples_IsUnit(const QString &key) {
    const SampleNode *node = findNode(key);
    return node && node->IsUnit;
}

QString Samples_UserFileName(const QString &key) {
    const SampleNode *node = findNode(key);
    if (node && node->IsUnit)
        return node->UserFileName;
    return QStringLiteral("file from lexitor-database");
}

QString Samples_ResourcePath(const QString &key) { return QStringLiteral(":/samples/") + key + QStringLiteral(".lxu"); }

QStringList Samples_Credit(const QString &key) {
    if (!Samples_IsUnit(key))
        return {};
    return {QStringLiteral("Sample units of the Lexitor Vocabulary Trainer"),
            QString::fromLatin1(Deployment::WebPageHome), QString::fromLatin1(Deployment::SupportEmail)};
}

bool Samples_ImportToEditor(const QString &key, const UnitOpeningContext &context, UnitOpeningPort &port) {
    return Samples_IsUnit(key) && Exchange_ImportUnitToEditor(Samples_ResourcePath(key), context, port);
}

SampleCopyResult Samples_ImportToUserDir(const QString &key, const UnitOpeningContext &context,
                                         UnitOpeningPort &port, const ConfirmReplace &confirmReplace) {
    const QString procedure = QStringLiteral("frmImport.File_ImportToUserDir()");
    SampleCopyResult result;
    result.Path = Path_Join(Manager_UserDir(context.DataRoot, context.UserName),
                            Samples_UserFileName(key) + QStringLiteral(".lxu"));
    result.StoredPath = Path_RelativeToDataRoot(result.Path, context.DataRoot);
    if (!Samples_IsUnit(key))
        return result;
    if (!Manager_WriteAllowed(result.Path, context.DataRoot, context.UserName)) {
        result.Outcome = ExchangeOutcome::Refused;
        return result;
    }

    QFile resource(Samples_ResourcePath(key));
    if (!resource.open(QIODevice::ReadOnly)) {
        reportImportFailure(procedure, resource.errorString(), key, result.Path);
        return result;
    }
    const QByteArray bytes = resource.readAll();

    const bool replacing = File_Exists(result.Path);
    if (replacing && confirmReplace && !confirmReplace(result.StoredPath)) {
        result.Outcome = ExchangeOutcome::Declined;
        return result;
    }
    QString error;
    if (!AtomicFile_Replace(result.Path, bytes, &error)) {
        reportImportFailure(procedure, error, key, result.Path);
        return result;
    }
    if (replacing)
        Files_RenewReplacedUnit(result.Path, procedure, context, port);
    result.Outcome = ExchangeOutcome::Written;
    return result;
}
