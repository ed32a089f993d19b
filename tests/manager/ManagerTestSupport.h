#pragma once

// What the unit manager tests share: a temporary data root with a user folder, unit files
// written as bytes, a pack whose text n reads "T<n>", recorders for messages and error
// reports, and a port that records what the dialog asked of the windows.

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "support/NumberedTexts.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"
#include "trainer/manager/UnitManager.h"
#include "trainer/units/UnitVersions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace managertest {

// A current unit file with one main entry (and the header values given).
inline QByteArray unitBytes(const QByteArray &created, int count, const QByteArray &lastTest,
                            const QByteArray &description = "", const QByteArray &intro = "",
                            const QByteArray &version = "1.00") {
    return "\"v" + version + "\"\r\n\"i0;" + created + ";" + QByteArray::number(count) + ";" + lastTest +
           "\"\r\n\"i1;" + description + "\"\r\n\"i2;" + intro + "\"\r\n" +
           "\"1<;>M<;>house<;>Haus<;><;>\"\r\n";
}

// Records what the dialog asks of the windows.
class RecordingPort : public UnitManagerPort {
public:
    void status_Show(int textNo) override { statuses.append(textNo); }
    void editor_New() override { calls.append(QStringLiteral("editor_New")); }
    void editor_ShowUnit(const VocTable &table) override {
        calls.append(QStringLiteral("editor_ShowUnit"));
        shown = table;
    }
    void editor_Close() override { calls.append(QStringLiteral("editor_Close")); }
    VocTable editor_Table() override { return editorTable; }
    void recentFiles_Add(const QString &stored) override { recent.append(stored); }
    void study_TakeUnit(const VocTable &table) override {
        calls.append(QStringLiteral("study_TakeUnit"));
        shown = table;
    }
    bool records_Renew(const QString &unit, const QString &lx1) override {
        renewed.append(unit);
        renewed.append(lx1);
        return true;
    }
    void focus_FileName() override { calls.append(QStringLiteral("focus_FileName")); }
    void select_FileName() override { calls.append(QStringLiteral("select_FileName")); }
    void editor_ShowFileName() override { calls.append(QStringLiteral("editor_ShowFileName")); }
    void records_Show(const QString &path) override { recordsShown.append(path); }
    std::optional<QString> askText(const QString &prompt, const QString &, const QString &defaultText) override {
        prompts.append(prompt);
        defaults.append(defaultText);
        if (textAnswers.isEmpty())
            return std::nullopt;
        return textAnswers.takeFirst();
    }
    void paths_Moved(const QString &oldStored, const QString &newStored) override {
        moved.append(oldStored + QStringLiteral(" -> ") + newStored);
    }

    QList<int> statuses;
    QStringList calls;
    QStringList recent;
    QStringList renewed;
    QStringList recordsShown;
    QStringList prompts;
    QStringList defaults;
    QStringList textAnswers; // the answers of the input boxes, in order; cancel when none is left
    QStringList moved;
    VocTable shown;
    VocTable editorTable = DataBase_New();
};

// A data root in a temporary folder with the user "bob" and his "options" folder.
struct ManagerEnv {
    ManagerEnv() {
        installNumberedTexts(2299); // the manager's texts run up to 2281
        dataRoot = base.path() + QStringLiteral("/Lexitor");
        userDir = dataRoot + QStringLiteral("/bob");
        QDir().mkpath(userDir + QStringLiteral("/options"));
        FileLXU_SetDateSource([] { return QDate(2024, 3, 5); });
    }
    ~ManagerEnv() { FileLXU_SetDateSource({}); }

    QString path(const QString &relative) const { return userDir + u'/' + relative; }
    void unit(const QString &relative, const QByteArray &bytes) const { writeBytes(path(relative), bytes); }

    ManagerContext context(int mode) {
        ManagerContext c;
        c.Opening.DataRoot = dataRoot;
        c.Opening.UserName = QStringLiteral("bob");
        c.Opening.Editor = &editor;
        c.Opening.Study = &study;
        c.Opening.Today = [] { return QDate(2024, 3, 5); };
        c.Mode = mode;
        c.FileDialogDetails = &details;
        return c;
    }

    QTemporaryDir base;
    QString dataRoot;
    QString userDir;
    EditorState editor;
    StudyChoice study;
    bool details = false;
};

} // namespace managertest
