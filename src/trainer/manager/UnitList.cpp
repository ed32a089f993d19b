#include "trainer/manager/UnitList.h"

#include "shared/errors/ErrorReport.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/text/Cp1252.h"
#include "shared/text/Numbers.h"
#include "trainer/units/UnitVersions.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kChunk = 4096;
// Header 0 is short; a second line that has not ended within this many bytes is no header.
constexpr qint64 kHeaderLimit = 64 * 1024;

// Reads up to two lines of the file (without their line ends). False when the file
// cannot be opened or read.
bool readTwoLines(const QString &path, QByteArray &first, QByteArray &second, int &lineCount,
                  bool &secondComplete, QString &error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QByteArray bytes;
    qsizetype ends[2] = {-1, -1};
    int found = 0;
    bool eof = false;
    while (found < 2 && !eof && bytes.size() < kHeaderLimit) {
        const qsizetype old = bytes.size();
        bytes.resize(old + kChunk);
        const qint64 got = file.read(bytes.data() + old, kChunk);
        if (got < 0) {
            error = file.errorString();
            return false;
        }
        bytes.resize(old + got);
        eof = got == 0;
        qsizetype from = found == 0 ? old : std::max(old, ends[0] + 1);
        while (found < 2) {
            const qsizetype lf = bytes.indexOf('\n', from);
            if (lf < 0)
                break;
            ends[found++] = lf;
            from = lf + 1;
        }
    }
    const auto cut = [](const QByteArray &b, qsizetype start, qsizetype end) {
        QByteArray line = b.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    lineCount = 0;
    secondComplete = false;
    if (bytes.isEmpty())
        return true;
    const qsizetype firstEnd = found >= 1 ? ends[0] : bytes.size();
    first = cut(bytes, 0, firstEnd);
    lineCount = 1;
    if (found >= 1 && ends[0] + 1 < bytes.size()) {
        const qsizetype secondEnd = found >= 2 ? ends[1] : bytes.size();
        second = cut(bytes, ends[0] + 1, secondEnd);
        lineCount = 2;
        secondComplete = found >= 2 || eof;
    }
    return true;
}

QString columnKey(const UnitListItem &item, int column, int timeFormatId) {
    return UnitListItem_Text(item, column, timeFormatId);
}

// The date columns keep the units never tested together after every date, whatever word
// the language pack has for "never"; the other columns have one group.
int columnGroup(const UnitListItem &item, int column) {
    if (column == 2)
        return Date_IsNeverSet(item.Created) ? 1 : 0;
    if (column == 3)
        return Date_IsNeverSet(item.LastTest) ? 1 : 0;
    return 0;
}

} // namespace

bool UnitHeader_Parse(const QString &line, QString &created, int &count, QString &lastTest) {
    QString s;
    if (line.size() >= 2 && line.startsWith(QStringLiteral("\"i0;")) && line.endsWith(u'"'))
        s = line.mid(4, line.size() - 5);
    else if (line.startsWith(QStringLiteral("i0;")))
        s = line.mid(3);
    else
        return false;
    // Created (10), ";", at least one digit of the count, ";", LastTest (10).
    if (s.size() < 23 || s[10] != u';' || s[s.size() - 11] != u';')
        return false;
    const int n = Number_ToInt(QStringView(s).mid(11, s.size() - 22), -1);
    if (n < 0)
        return false;
    created = s.left(10);
    lastTest = s.right(10);
    count = n;
    return true;
}

bool UnitList_NeedsConversion(const QString &version) {
    return std::nearbyint(Number_Val(version)) == 0;
}

UnitHeader UnitHeader_Read(const QString &path) {
    UnitHeader header;
    QByteArray first, second;
    int lines = 0;
    bool secondComplete = false;
    QString error;
    if (!readTwoLines(path, first, second, lines, secondComplete, error)) {
        header.Problem = QStringLiteral("cannot be read (") + error + u')';
        return header;
    }
    QString firstText, secondText;
    if (!Cp1252::decode(first, firstText) || !Cp1252::decode(second, secondText)) {
        header.Problem = QStringLiteral("holds a byte that Windows-1252 leaves undefined");
        return header;
    }
    header.Readable = true;
    // An empty file has no version to read.
    header.Version = lines == 0 ? QString() : UnitFile_FirstLineVersion(first);
    if (lines < 2 || !secondComplete ||
        !UnitHeader_Parse(secondText, header.Created, header.Count, header.LastTest)) {
        header.Created.clear();
        header.LastTest.clear();
        header.Count = -1;
        header.Problem = lines < 2 ? QStringLiteral("has no header line")
                                   : QStringLiteral("has a damaged header line");
    }
    return header;
}

UnitListing Files_UnitsGetAll(const QString &folder, bool convert, const UnitListCallbacks &callbacks,
                              bool reportProblems) {
    UnitListing listing;
    const QStringList names = QDir(folder).entryList(
        QStringList{QStringLiteral("*.lxu")},
        QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive, QDir::Unsorted);
    listing.Items.reserve(names.size());
    for (const QString &fileName : names) {
        if (!fileName.endsWith(QStringLiteral(".lxu")) || fileName.size() <= 4)
            continue;
        if (callbacks.keepResponsive)
            callbacks.keepResponsive();
        UnitListItem item;
        item.Name = fileName.left(fileName.size() - 4);
        item.Path = Path_Join(folder, fileName);
        UnitHeader header = UnitHeader_Read(item.Path);
        if (convert && header.Readable && UnitList_NeedsConversion(header.Version)) {
            if (callbacks.status)
                callbacks.status(TextNo(586));
            if (FileLXU_ConvertToRecentVersion(item.Path)) {
                item.Converted = true;
                ++listing.ConvertedCount;
                header = UnitHeader_Read(item.Path);
            }
        }
        item.Created = header.Created;
        item.LastTest = header.LastTest;
        item.Count = header.Count;
        item.Problem = header.Problem;
        if (!item.Problem.isEmpty())
            listing.Problems.append(u'"' + item.Path + QStringLiteral("\" ") + item.Problem + u'.');
        listing.Items.append(std::move(item));
    }
    Files_SortUnitList(listing.Items, 1, 0);
    if (reportProblems && !listing.Problems.isEmpty())
        Error_Report(QStringLiteral("An error occurred while converting a file!"),
                     QStringLiteral("frmFileHandler_Files_UnitsGetAll()"),
                     QStringLiteral("Error #321: Invalid file format\n") + listing.Problems.join(u'\n'),
                     false);
    return listing;
}

QString UnitListItem_Text(const UnitListItem &item, int column, int timeFormatId) {
    switch (column) {
    case 1:
        return item.Name;
    case 2:
        return Date_Show(item.Created, 0, timeFormatId);
    case 3:
        return Date_Show(item.LastTest, 0, timeFormatId);
    case 4:
        return item.Count < 0 ? QString() : QString::number(item.Count);
    default:
        return QString();
    }
}

void Files_SortUnitList(QList<UnitListItem> &items, int column, int timeFormatId) {
    if (column == 1) {
        std::stable_sort(items.begin(), items.end(), [](const UnitListItem &a, const UnitListItem &b) {
            return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) < 0;
        });
        return;
    }
    QList<QString> keys;
    QList<int> groups;
    keys.reserve(items.size());
    groups.reserve(items.size());
    for (const UnitListItem &item : items) {
        keys.append(columnKey(item, column, timeFormatId));
        groups.append(columnGroup(item, column));
    }
    QList<int> order(items.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&keys, &groups](int a, int b) {
        if (groups[a] != groups[b])
            return groups[a] < groups[b];
        return QString::compare(keys[a], keys[b], Qt::CaseInsensitive) < 0;
    });
    QList<UnitListItem> sorted;
    sorted.reserve(items.size());
    for (int i : order)
        sorted.append(std::move(items[i]));
    items = std::move(sorted);
}
