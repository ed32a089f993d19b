#include "trainer/units/UnitVersions.h"

#include "shared/errors/ErrorReport.h"
#include "shared/files/FileSystem.h"
#include "shared/text/Cp1252.h"
#include "shared/text/Numbers.h"
#include "shared/text/TextFile.h"
#include "trainer/units/UnitStore.h"

#include <QFileInfo>

namespace {

std::function<QDate()> g_today;

QDate today() { return g_today ? g_today() : QDate::currentDate(); }

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

QString dateText(const QDate &date) {
    return twoDigits(date.day()) + u'.' + twoDigits(date.month()) + u'.' +
           QString::number(date.year()).rightJustified(4, u'0');
}

// Why a file could not be read or written, numbered as the error log always numbered
// these cases: 53 file not found, 62 input past the end of the file, 75 file access
// error, 321 invalid file format.
struct Fault {
    int number = 0;
    QString description;

    QString detail() const {
        return QStringLiteral("Error #") + QString::number(number) + QStringLiteral(": ") +
               description;
    }
};

Fault notFound() { return {53, QStringLiteral("File not found")}; }
Fault pastEnd() { return {62, QStringLiteral("Input past end of file")}; }
Fault accessError(const QString &why) {
    return {75, QStringLiteral("Path/File access error") +
                    (why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')')};
}
Fault formatError(const QString &why) {
    return {321, QStringLiteral("Invalid file format (") + why + u')'};
}

Fault faultOf(const TextFileLines &read) {
    switch (read.status) {
    case TextFileStatus::NotFound:
        return notFound();
    case TextFileStatus::Failed:
        if (read.failedLine > 0)
            return formatError(read.error);
        return accessError(read.error);
    default:
        return accessError(read.error);
    }
}

// The characters from position pos (from 0) on, at most n of them; shorter lines give
// shorter (or empty) texts instead of failing.
QString midClamped(const QString &s, qsizetype pos, qsizetype n) {
    if (pos >= s.size() || n <= 0)
        return QString();
    return s.mid(pos, n);
}

// The text between the enclosing double quotes, or the line as it is when it is not
// enclosed in them (a line written by another program keeps every character).
QString unquoted(const QString &line) {
    if (line.size() >= 2 && line.front() == u'"' && line.back() == u'"')
        return line.mid(1, line.size() - 2);
    return line;
}

// The decoded lines of a file without a byte order mark in front of the first one.
QStringList withoutByteOrderMark(QStringList lines) {
    const QString mark = QString::fromLatin1(kUtf8ByteOrderMark); // its bytes as Windows-1252 reads them
    if (!lines.isEmpty() && lines.front().startsWith(mark))
        lines.front().remove(0, mark.size());
    return lines;
}

QString quoted(const QString &text) { return u'"' + text + u'"'; }

// Reads the first lines of a file (at most count), decoded. False with the fault when
// the file cannot be opened, read or decoded; fewer lines than asked is no failure.
bool readFirstLines(const QString &path, int count, QStringList &lines, Fault &fault) {
    if (!QFileInfo::exists(path)) {
        fault = notFound();
        return false;
    }
    LineReader reader(path);
    if (!reader.open()) {
        fault = accessError(reader.errorString());
        return false;
    }
    QByteArrayView bytes;
    while (lines.size() < count && reader.next(bytes)) {
        QString text;
        if (!Cp1252::decode(bytes, text)) {
            fault = formatError(QStringLiteral("line ") + QString::number(reader.lineNumber()) +
                                QStringLiteral(" holds a byte that Windows-1252 leaves undefined"));
            return false;
        }
        lines.append(text);
    }
    if (reader.failed()) {
        fault = accessError(reader.errorString());
        return false;
    }
    return true;
}

bool isCurrentVersionText(const QString &version) {
    return !version.isEmpty() &&
           Number_Val(version) == Number_Val(QString::fromLatin1(kUnitFileVersion));
}

// The header value of the line at index (from 0) of a current-version file: the text
// from its fifth character up to, not including, its last one.
QString headerValue(const QString &path, int index, const QString &message,
                    const QString &procedure) {
    const QString version = FileLXU_GetFormatVersion(path);
    if (version.isEmpty())
        return QString();
    const double value = Number_Val(version);
    if (value == 0 || value > Number_Val(QString::fromLatin1(kUnitFileVersion)))
        return QString();
    QStringList lines;
    Fault fault;
    if (!readFirstLines(path, index + 1, lines, fault) || lines.size() <= index) {
        if (lines.size() <= index && fault.number == 0)
            fault = pastEnd();
        Error_Report(message, procedure, fault.detail(), false);
        return QString();
    }
    const QString &line = lines[index];
    return midClamped(line, 4, line.size() - 5);
}

} // namespace

void FileLXU_SetDateSource(std::function<QDate()> source) { g_today = std::move(source); }

QByteArrayView UnitFile_WithoutByteOrderMark(QByteArrayView firstLine) {
    if (firstLine.startsWith(QByteArrayView(kUtf8ByteOrderMark)))
        firstLine = firstLine.sliced(sizeof kUtf8ByteOrderMark - 1);
    return firstLine;
}

bool UnitFile_IsVersionLine(QByteArrayView firstLine) {
    const QByteArrayView line = UnitFile_WithoutByteOrderMark(firstLine);
    return line.size() >= 2 && line[1] == 'v';
}

QString UnitFile_FirstLineVersion(QByteArrayView firstLine) {
    if (!UnitFile_IsVersionLine(firstLine))
        return QStringLiteral("0.00");
    const QByteArrayView line = UnitFile_WithoutByteOrderMark(firstLine);
    QString version;
    Cp1252::decode(line.sliced(2).first(std::min<qsizetype>(4, line.size() - 2)), version);
    return version;
}

QString FileLXU_GetFormatVersion(const QString &path) {
    QStringList lines;
    Fault fault;
    if (readFirstLines(path, 1, lines, fault) && lines.isEmpty())
        fault = pastEnd();
    if (lines.isEmpty()) {
        Error_Report(QStringLiteral("An error occurred while trying to receive file format information."),
                     QStringLiteral("Module1_FileLXU_GetFormatVersion(") + path + u')',
                     QStringLiteral("The file \"") + path +
                         QStringLiteral("\" is defect or contains an unsupported file format.\n") +
                         fault.detail() + u'.',
                     false);
        return QString();
    }
    QByteArray first; // the line's own bytes again: it was decoded from Windows-1252
    Cp1252::encodeAppend(lines.front(), first);
    return UnitFile_FirstLineVersion(first);
}

bool FileLXU_ConvertToRecentVersion(const QString &path, QString *problem) {
    return FileLXU_Convert(path, problem) == UnitConvertOutcome::Converted;
}

UnitConvertOutcome FileLXU_Convert(const QString &path, QString *problem) {
    const auto report = [&path](const Fault &fault) {
        Error_Report(QStringLiteral("Converting failed."),
                     QStringLiteral("Module1_FileLXU_ConvertToRecentVersion(") + path + u')',
                     QStringLiteral("Converting the file \"") + path + QStringLiteral("\" failed.\n") +
                         fault.detail() + u'.',
                     false);
    };

    // A current file is recognised by its first non-empty line alone, so that it is never
    // read whole nor touched.
    {
        if (!QFileInfo::exists(path)) {
            report(notFound());
            return UnitConvertOutcome::Failed;
        }
        LineReader reader(path);
        if (!reader.open()) {
            report(accessError(reader.errorString()));
            return UnitConvertOutcome::Failed;
        }
        QByteArrayView bytes;
        while (reader.next(bytes)) {
            if (bytes.isEmpty())
                continue;
            if (UnitFile_IsVersionLine(bytes))
                return UnitConvertOutcome::Unchanged;
            break;
        }
        if (reader.failed()) {
            report(accessError(reader.errorString()));
            return UnitConvertOutcome::Failed;
        }
    }

    const TextFileLines read = TextFile_ReadLines(path);
    if (read.status != TextFileStatus::Ok) {
        report(faultOf(read));
        return UnitConvertOutcome::Failed;
    }
    const QStringList lines = withoutByteOrderMark(read.lines);
    qsizetype first = 0;
    while (first < lines.size() && lines[first].isEmpty())
        ++first;
    return FileLXU_ConvertFrom000(lines.mid(first), path, problem) ? UnitConvertOutcome::Converted
                                                                       : UnitConvertOutcome::Failed;
}

bool FileLXU_ConvertFrom000(const QStringList &lines, const QString &path, QString *problem) {
    if (!File_DeactivateReadOnly(path)) {
        if (problem)
            *problem = QStringLiteral("Cannot deactivate file protection in file \"") + path + u'"';
        return false;
    }
    QStringList out;
    out.reserve(lines.size() + 4);
    out << quoted(u'v' + QString::fromLatin1(kUnitFileVersion))
        << quoted(QStringLiteral("i0;") + dateText(today()) + u';' + QString::number(lines.size()) +
                  QStringLiteral(";00.00.0000"))
        << quoted(QStringLiteral("i1;")) << quoted(QStringLiteral("i2;"));
    for (const QString &line : lines) {
        if (line.size() > 3)
            out << quoted(unquoted(line));
    }
    QString error;
    if (!TextFile_WriteLines(path, out, &error)) {
        Error_Report(QStringLiteral("An error occurred while converting from file version 0.00."),
                     QStringLiteral("Module1_FileLXU_ConvertFrom000(") + path + u')',
                     accessError(error).detail(), false);
        return false;
    }
    return true;
}

QString FileLXU_GetPropDescription(const QString &path) {
    return headerValue(path, 2,
                       QStringLiteral("An error occurred while trying to receive file description information."),
                       QStringLiteral("Module1_FileLXU_GetPropDescription(") + path + u')');
}

QString FileLXU_GetPropIntro(const QString &path) {
    return headerValue(path, 3, QStringLiteral("An error occurred while reading file information."),
                       QStringLiteral("Module1_FileLXU_GetPropIntro(") + path + u')');
}

bool FileLXU_ChangePropLastTest(const QString &path, const QString &date) {
    const auto report = [&](const Fault &fault) {
        Error_Report(QStringLiteral("An error occurred while trying to update a file."),
                     QStringLiteral("Module1_FileLXU_ChangePropLastTest(") + path +
                         QStringLiteral(", ") + date + u')',
                     fault.detail(), false);
    };

    if (!File_DeactivateReadOnly(path)) {
        report(accessError(QStringLiteral("the write protection cannot be removed")));
        return false;
    }
    const TextFileLines read = TextFile_ReadLines(path);
    if (read.status != TextFileStatus::Ok) {
        report(faultOf(read));
        return false;
    }
    QStringList elements;
    elements.reserve(read.lines.size());
    for (const QString &line : withoutByteOrderMark(read.lines)) {
        const QString text = unquoted(line);
        if (elements.isEmpty())
            elements.append(text);
        else if (elements.size() == 1 && elements.front().isEmpty())
            elements.front() = text; // leading empty lines give way to the first non-empty one
        else if (!text.isEmpty())
            elements.append(text);
    }

    // Only a current file with its header 0 in the second line is patched: in any other
    // file the second line is an entry, whose annotation would lose its end.
    const bool hasHeader = elements.size() >= 2 && elements[0].startsWith(u'v') &&
                           isCurrentVersionText(elements[0].mid(1)) &&
                           elements[1].startsWith(QStringLiteral("i0;")) && elements[1].size() >= 13;
    if (!hasHeader) {
        report(formatError(QStringLiteral("no version ") + QString::fromLatin1(kUnitFileVersion) +
                           QStringLiteral(" line followed by header 0")));
        return false;
    }
    elements[1] = elements[1].left(elements[1].size() - 10) + date;

    QStringList out;
    out.reserve(elements.size());
    for (const QString &element : elements)
        out << quoted(element);
    QString error;
    if (!TextFile_WriteLines(path, out, &error)) {
        report(accessError(error));
        return false;
    }
    return true;
}

QString FileLXU_LX1Path(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return path + QStringLiteral(".lx1");
    return path.left(path.size() - (name.size() - dot)) + QStringLiteral(".lx1");
}

bool FileLXU_CheckIfLX1Available(const QString &path) {
    return File_Exists(FileLXU_LX1Path(path));
}
