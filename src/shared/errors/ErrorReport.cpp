#include "shared/errors/ErrorReport.h"

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ErrorReportConfig &config() {
    static ErrorReportConfig c;
    return c;
}

ErrorPresenter *g_presenter = nullptr;

// Dialogs open right now (more than one only for a fatal report shown on top of another).
int g_openDialogs = 0;
// Records reported while a dialog was open, shown after it. Beyond the limit a record is
// only logged and written to standard error (a timer failing every second while the user
// reads the dialog must not pile up dialogs).
QStringList g_pending;
constexpr qsizetype MaxPending = 10;

QMutex g_logMutex;

// A label of the record or the dialog: the pack's text, or a fixed English one while the
// pack lacks it (before a pack is loaded, or a damaged pack), so that a report never
// depends on the pack that may itself be the failure.
QString label(int number, const char *fallback) {
    const QString text = LangText(number);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

// Every line break inside a text (CR LF, CR or LF) as CR LF, as in the rest of the log.
QString withCrLf(const QString &text) {
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    unified.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return unified;
}

// Widgets live on the window thread only; a report from another thread is logged and
// written to standard error.
bool onWindowThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void writeToStandardError(const QString &record) {
    QString text = record;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s\n\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void endProgram() {
    if (config().endProgram) {
        config().endProgram();
        return;
    }
    // Ends at once: no destructors and exit handlers run, so nothing (settings above all)
    // is written on the way out. The log was closed after its item was written.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

ErrorRecordContext currentContext() {
    const ErrorReportConfig &c = config();
    ErrorRecordContext context;
    context.time = c.clock ? c.clock() : QDateTime::currentDateTime();
    context.locale = c.locale;
    context.languageName = c.languageName ? c.languageName() : ErrorReport_SystemLanguageName();
    context.programVersion = c.programVersion;
    context.unitFileVersion = c.unitFileVersion;
    context.procedureMark = c.procedureMark;
    context.fileVersions = c.fileVersions;
    return context;
}

// Shows one record; false when the user quit (the program ends then, unless an injected
// end action returns).
bool show(const QString &record, bool ending) {
    ++g_openDialogs;
    const ErrorChoice choice = g_presenter->presentError(record, ending);
    --g_openDialogs;
    if (ending || choice == ErrorChoice::Quit) {
        g_pending.clear();
        endProgram();
        return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray &bytes) {
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

void ErrorReport_SetPresenter(ErrorPresenter *presenter) { g_presenter = presenter; }

ErrorPresenter *ErrorReport_Presenter() { return g_presenter; }

void ErrorReport_Configure(const ErrorReportConfig &newConfig) { config() = newConfig; }

const ErrorReportConfig &ErrorReport_Config() { return config(); }

void ErrorReport_SetErrorDir(const QString &errorDir) { config().errorDir = errorDir; }

QString ErrorReport_SystemLanguageName() {
    return QLocale::languageToString(QLocale::system().language());
}

QString ErrorReport_BuildId(const QDateTime &time, const QLocale &locale) {
    return QStringLiteral("Error(") + locale.toString(time.date(), QLocale::ShortFormat) + u' ' +
           time.time().toString(QStringLiteral("HH-mm-ss")) + u')';
}

QString ErrorReport_BuildRecord(const QString &message, const QString &procedure,
                                const QString &detail, const ErrorRecordContext &context) {
    QStringList lines{
        QStringLiteral("ID: ") + ErrorReport_BuildId(context.time, context.locale),
        withCrLf(message),
        label(TextNo(476), "Procedure:") + context.procedureMark + withCrLf(procedure),
        label(TextNo(477), "Details:") + u' ' + withCrLf(detail),
        label(TextNo(478), "Program version:") + u' ' + context.programVersion,
    };
    if (context.fileVersions.isEmpty())
        lines << label(TextNo(479), "File version:") + u' ' + context.unitFileVersion;
    for (const ErrorRecordVersion &line : context.fileVersions) {
        const QString text = LangText(line.labelText);
        lines << (text.isEmpty() ? line.fallbackLabel : text) + u' ' + line.version;
    }
    lines << label(TextNo(480), "System language:") + u' ' + context.languageName;
    return lines.join(QStringLiteral("\r\n"));
}

QByteArray ErrorReport_LogItem(const QString &record) {
    return Cp1252::encodeLossy(QStringLiteral("\"") + record + QStringLiteral("\r\n\r\n\"\r\n"));
}

bool ErrorReport_AppendToLog(const QString &record) {
    const QByteArray item = ErrorReport_LogItem(record);
    QMutexLocker lock(&g_logMutex);
    const ErrorReportConfig &c = config();
    // An error folder that is a link would carry the log wherever it points.
    const QFileInfo folder(c.errorDir);
    if (c.errorDir.isEmpty() || c.logFileName.isEmpty() || !folder.isDir() || folder.isSymLink())
        return false;
    const QByteArray path = QFile::encodeName(Path_Join(c.errorDir, c.logFileName));
    // Non-blocking open and a check of the opened file: a pipe or a device planted under
    // the log's name is neither waited for nor written to. A link there is refused (not
    // followed): a report must never append to, or create, the file it points at.
    const int fd = ::open(path.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ok = ok && writeAll(fd, item);
    ok = (::close(fd) == 0) && ok;
    return ok;
}

void Error_Report(const QString &message, const QString &procedure, const QString &detail,
                  bool ending) {
    const QString record = ErrorReport_BuildRecord(message, procedure, detail, currentContext());
    ErrorReport_AppendToLog(record);

    if (g_presenter == nullptr || !onWindowThread()) {
        writeToStandardError(record);
        if (ending)
            endProgram();
        return;
    }

    if (g_openDialogs > 0 && !ending) {
        if (g_pending.size() < MaxPending)
            g_pending.append(record);
        else
            writeToStandardError(record);
        return;
    }

    const bool outermost = g_openDialogs == 0;
    if (!show(record, ending) || !outermost)
        return;
    while (!g_pending.isEmpty()) {
        if (!show(g_pending.takeFirst(), false))
            return;
    }
}
