#pragma once

// What the records tests share: a temporary data root with two users' folders, files
// written and read as bytes, a pack whose text n reads "T<n>", recorders for messages
// and error reports, and a limit on the size of written files to make writes fail.

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "support/FileSizeLimit.h"
#include "support/NumberedTexts.h"
#include "support/TestFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace recordstest {

// Records every message; questions get the queued answers (Yes when none is left).
class RecordedMessages : public MessagePresenter {
public:
    RecordedMessages() { Message_SetPresenter(this); }
    ~RecordedMessages() override { Message_SetPresenter(nullptr); }
    MessageAnswer show(MessageIcon icon, const QString &text, const QString &, MessageButtons buttons) override {
        icons.append(icon);
        texts.append(text);
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answers.isEmpty() ? MessageAnswer::Yes : answers.takeFirst();
    }
    QList<MessageIcon> icons;
    QStringList texts;
    QList<MessageAnswer> answers;
};

// Records every error report and continues.
class RecordedErrors : public ErrorPresenter {
public:
    RecordedErrors() {
        ErrorReportConfig config;
        ErrorReport_Configure(config); // no error folder: nothing is logged
        ErrorReport_SetPresenter(this);
    }
    ~RecordedErrors() override { ErrorReport_SetPresenter(nullptr); }
    ErrorChoice presentError(const QString &record, bool) override {
        records.append(record);
        return ErrorChoice::Continue;
    }
    QStringList records;
};

// A data root with the folders of the users "anna" (logged in) and "bob", each with its
// "options" folder.
struct DataRoot {
    QTemporaryDir temp;
    QString root;
    QString anna;
    QString annaOptions;
    QString bob;

    DataRoot() {
        root = temp.filePath(QStringLiteral("Lexitor"));
        anna = root + QStringLiteral("/anna");
        annaOptions = anna + QStringLiteral("/options");
        bob = root + QStringLiteral("/bob");
        QDir().mkpath(annaOptions);
        QDir().mkpath(bob + QStringLiteral("/options"));
    }
    QString path(const QString &relative) const { return root + u'/' + relative; }
};

// A current unit file with one main entry.
inline QByteArray unitBytes(const QByteArray &lastTest = "00.00.0000") {
    return "\"v1.00\"\r\n\"i0;01.02.2003;1;" + lastTest + "\"\r\n\"i1;Verben\"\r\n\"i2;\"\r\n" +
           "\"1<;>M<;>house<;>Haus<;><;>\"\r\n";
}

} // namespace recordstest
