#include "assistant/collector/WordListFile.h"

#include "shared/files/AtomicFile.h"
#include "shared/text/TextFile.h"

#include <QFileInfo>

#include <cstring>

namespace {

const QString Separator = QStringLiteral("<;>");

QStringView unquoted(QStringView line) {
    if (line.startsWith(u'"'))
        line = line.mid(1);
    if (line.endsWith(u'"'))
        line.chop(1);
    return line;
}

// "v" followed by digits, a point and digits.
bool isVersionLine(QStringView line) {
    if (line.size() < 4 || line[0] != u'v')
        return false;
    const qsizetype point = line.indexOf(u'.');
    if (point < 2 || point == line.size() - 1)
        return false;
    for (qsizetype i = 1; i < line.size(); ++i)
        if (i != point && (line[i] < u'0' || line[i] > u'9'))
            return false;
    return true;
}

WordEntry entryOf(QStringView line) {
    QString *fields[4];
    WordEntry entry;
    fields[0] = &entry.Foreign;
    fields[1] = &entry.Native;
    fields[2] = &entry.Pronunciation;
    fields[3] = &entry.Annotation;
    for (int f = 0; f < 4; ++f) {
        const qsizetype end = line.indexOf(Separator);
        *fields[f] = (end < 0 ? line : line.left(end)).toString();
        if (end < 0)
            break;
        line = line.mid(end + Separator.size());
    }
    return entry;
}

bool exists(const QString &path) {
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

} // namespace

QString WordListFile_WithExtension(const QString &path) {
    return path.endsWith(QLatin1String(".lxa"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".lxa");
}

QStringList WordListFile_Lines(const WordList &list) {
    QStringList lines;
    lines.reserve(list.slotCount() + 1);
    lines.append(QStringLiteral("\"v") + QLatin1String(kWordListFileVersion) + u'"');
    for (const WordEntry &entry : list.entries())
        lines.append(u'"' + entry.Foreign + Separator + entry.Native + Separator + entry.Pronunciation + Separator +
                     entry.Annotation + u'"');
    return lines;
}

WordList WordListFile_Parse(const QStringList &lines) {
    QList<WordEntry> entries;
    entries.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = unquoted(lines[i]);
        if (i == 0 && isVersionLine(line))
            continue;
        entries.append(entryOf(line));
    }
    return WordList(std::move(entries));
}

WordListLoadResult File_LoadLXA(const QString &path) {
    WordListLoadResult result;
    // The version line and one entry more than the limit tell a file that is too large.
    const TextFileLines file = TextFile_ReadLines(path, kWordListMaxEntries + 2);
    switch (file.status) {
    case TextFileStatus::Ok:
        result.list = WordListFile_Parse(file.lines);
        if (result.list.slotCount() > kWordListMaxEntries) {
            result.list = WordList();
            result.status = WordListLoadStatus::TooLarge;
            result.message = QStringLiteral("'%1' holds more than %2 entries").arg(path).arg(kWordListMaxEntries);
        }
        return result;
    case TextFileStatus::NotFound:
        result.status = WordListLoadStatus::NotFound;
        break;
    case TextFileStatus::NotAFile:
    case TextFileStatus::Failed:
        result.status = WordListLoadStatus::Failed;
        break;
    }
    result.message = file.error;
    return result;
}

QString WordListLoad_ReportMessage(const QString &path) {
    return QStringLiteral("File \"") + path + QStringLiteral("\"could not be opened!");
}

WordListSaveResult File_SaveLXA(const QString &path, const WordList &list, bool overwrite) {
    WordListSaveResult result;
    result.path = WordListFile_WithExtension(path);
    if (exists(result.path)) {
        if (!overwrite) {
            result.status = WordListSaveStatus::Exists;
            return result;
        }
        if (QFileInfo(result.path).isSymLink()) {
            result.status = WordListSaveStatus::Failed;
            result.message = QStringLiteral("'%1' is a link; it is not replaced").arg(result.path);
            return result;
        }
        int error = 0;
        if (!File_ClearWriteProtection(result.path, &error)) {
            result.status = WordListSaveStatus::WriteProtected;
            result.message = QString::fromLocal8Bit(std::strerror(error));
            return result;
        }
    }
    return WordListFile_Write(result.path, list);
}

WordListSaveResult WordListFile_Write(const QString &path, const WordList &list) {
    WordListSaveResult result;
    result.path = path;
    QByteArray bytes;
    qsizetype badLine = 0;
    if (!TextFile_EncodeLines(WordListFile_Lines(list), bytes, &badLine)) {
        result.status = WordListSaveStatus::Unencodable;
        result.failedSlot = int(badLine - 2); // line 1 is the version
        result.message = QStringLiteral("Entry %1 holds a character Windows-1252 cannot hold").arg(badLine - 1);
        return result;
    }
    if (!AtomicFile_Replace(result.path, bytes, &result.message))
        result.status = WordListSaveStatus::Failed;
    return result;
}
