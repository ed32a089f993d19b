#include "trainer/ui/editor/RecentFiles.h"

#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"

namespace {

bool isBlank(const QString &text) {
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

constexpr qsizetype kLabelLimit = 130; // labels this long or longer are shortened
constexpr qsizetype kLabelTail = 127;

} // namespace

bool RecentFiles_Add(RecentFileList &files, const QString &path) {
    if (isBlank(path))
        return false;
    qsizetype found = -1;
    for (qsizetype k = 0; k < qsizetype(files.size()); ++k) {
        if (files[k] == path) {
            found = k;
            break;
        }
    }
    if (found == 0)
        return false;
    const qsizetype last = found > 0 ? found : qsizetype(files.size()) - 1;
    for (qsizetype k = last; k > 0; --k)
        files[k] = files[k - 1];
    files[0] = path;
    return true;
}

QString RecentFiles_ExistingPath(const QString &key, const QString &dataRoot) {
    if (isBlank(key))
        return QString();
    const QString full = Path_FromDataRoot(key, dataRoot);
    return File_Exists(full) && Path_IsInside(full, dataRoot) ? full : QString();
}

QList<RecentFileItem> RecentFiles_MenuItems(const RecentFileList &files, const QString &dataRoot) {
    QList<RecentFileItem> items;
    for (const QString &entry : files) {
        if (isBlank(entry))
            continue;
        bool repeated = false;
        for (const RecentFileItem &item : items)
            repeated = repeated || item.key == entry;
        if (repeated || RecentFiles_ExistingPath(entry, dataRoot).isEmpty())
            continue;
        QString label = Path_ToNative(entry);
        if (label.size() >= kLabelLimit)
            label = QStringLiteral("...") + label.right(kLabelTail);
        items.append(RecentFileItem{label, entry});
    }
    return items;
}
