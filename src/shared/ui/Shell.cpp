#include "shared/ui/Shell.h"

#include "shared/Deployment.h"
#include "shared/errors/ErrorReport.h"
#include "shared/text/Blanks.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

ShellOpener &opener() {
    static ShellOpener o;
    return o;
}

std::function<void()> &beforeOpen() {
    static std::function<void()> action;
    return action;
}

bool hasDocumentExtension(const QString &fileName) {
    static const QStringList extensions{QStringLiteral("htm"), QStringLiteral("html"),
                                        QStringLiteral("pdf"), QStringLiteral("txt")};
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0)
        return false;
    return extensions.contains(fileName.mid(dot + 1), Qt::CaseInsensitive);
}

// The URL of an existing regular document at an absolute path. Both the name given and the
// file it resolves to must carry a document extension: a link "help.htm" to a program is
// refused.
QUrl documentUrl(const QString &path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isAbsolute() || !hasDocumentExtension(info.fileName()))
        return QUrl();
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !hasDocumentExtension(QFileInfo(real).fileName()))
        return QUrl();
    struct stat status {};
    if (::stat(QFile::encodeName(real).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return QUrl();
    return QUrl::fromLocalFile(real);
}

void reportNotOpened(const QString &message, const QString &target) {
    Error_Report(message, QStringLiteral("ModuleSubs.Shell_Open(") + target + u')', QString(), false);
}

} // namespace

QUrl Shell_TargetUrl(const QString &target) {
    const QString text = Text_TrimBlanks(target);
    if (text.isEmpty())
        return QUrl();
    if (text.startsWith(u'/'))
        return documentUrl(text);

    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.host().isEmpty() ? QUrl() : url;
    if (scheme == QLatin1String("mailto"))
        return url.path().isEmpty() ? QUrl() : url;
    if (scheme == QLatin1String("file")) {
        if (!url.host().isEmpty() && url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
            return QUrl();
        if (url.hasQuery())
            return QUrl();
        QUrl document = documentUrl(url.toLocalFile());
        if (!document.isEmpty() && url.hasFragment())
            document.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
        return document;
    }
    return QUrl();
}

bool Shell_Open(const QString &target) {
    const QUrl url = Shell_TargetUrl(target);
    if (url.isEmpty()) {
        reportNotOpened(QStringLiteral("The target is neither a web address nor an existing document "
                                       "and was not opened."),
                        target);
        return false;
    }
    if (beforeOpen())
        beforeOpen()();
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        reportNotOpened(QStringLiteral("The system could not open the target."), target);
    return opened;
}

void Web_OpenPage(int page) { Shell_Open(QString::fromUtf8(Deployment::WebPage(page))); }

void Shell_SetOpener(ShellOpener newOpener) { opener() = std::move(newOpener); }

void Shell_SetBeforeOpen(std::function<void()> action) { beforeOpen() = std::move(action); }
