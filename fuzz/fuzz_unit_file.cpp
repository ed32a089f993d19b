// Unit files: the loader reads any bytes without harm; what it read saves, and the saved
// file loads back to the same unit (saving it again gives the same bytes); the loader's
// notes change nothing it reads; the header readers of the unit manager agree with it on a
// saved unit; and the line parser splits an entry line as the loader does.

#include "FuzzSupport.h"

#include "shared/text/Cp1252.h"
#include "trainer/units/UnitStore.h"
#include "trainer/units/UnitVersions.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The entries a save keeps, in order, as the saved file holds them (a line break inside a
// field is saved as a blank; empty rows and sub entries are left out, so their neighbours
// move up when the file is read again).
QStringList savedEntries(const VocTable &table) {
    QStringList out;
    const auto entry = [&](QChar kind, const auto &e) {
        out.append(QString(kind) + u'|' + e.Foreign + u'|' + e.Native + u'|' + e.Pronunciation + u'|' +
                   e.Annotation);
        out.back().replace(u'\r', u' ');
    };
    for (const MainVoc &main : table) {
        if (main.isEmptyRow())
            continue;
        entry(u'M', main);
        for (const SubVoc &sub : main.Subs)
            if (!sub.isEmpty())
                entry(u'S', sub);
    }
    return out;
}

bool sameInfo(const UnitInfo &a, const UnitInfo &b) {
    return a.Description == b.Description && a.Intro == b.Intro && a.Created == b.Created &&
           a.LastTest == b.LastTest;
}

// The unit manager reads a unit's version, description and introduction by their line
// alone; on a saved unit they agree with the loader. Those readers take a path only.
void checkHeaderReaders(const QByteArray &saved, const UnitLoadResult &unit) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.lxu"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(saved) == saved.size());
    file.close();
    FUZZ_CHECK(FileLXU_GetFormatVersion(path) == QLatin1StringView(kUnitFileVersion));
    FUZZ_CHECK(FileLXU_GetPropDescription(path) == unit.info.Description);
    FUZZ_CHECK(FileLXU_GetPropIntro(path) == Text_EncodeLineBreaks(unit.info.Intro));
}

void checkRoundTrip(const QByteArray &bytes) {
    const UnitLoadResult loaded = UnitStore_LoadBytes(bytes);
    const UnitLoadResult withNotes = UnitStore_LoadBytes(bytes, true);
    FUZZ_CHECK(loaded.status == withNotes.status && loaded.failedLine == withNotes.failedLine);
    FUZZ_CHECK(savedEntries(loaded.table) == savedEntries(withNotes.table));
    FUZZ_CHECK(sameInfo(loaded.info, withNotes.info));
    FUZZ_CHECK(loaded.table.size() >= 2);

    // What was read came from Windows-1252, so it always saves, and loads back.
    QByteArray saved;
    const UnitSaveResult save = UnitStore_Encode(loaded.table, loaded.info, saved);
    FUZZ_CHECK(save.ok);
    const UnitLoadResult again = UnitStore_LoadBytes(saved);
    FUZZ_CHECK(again.status == UnitLoadStatus::Ok);
    FUZZ_CHECK(UnitStore_CountEntries(again.table) == save.entryCount);
    FUZZ_CHECK(savedEntries(again.table) == savedEntries(loaded.table));
    checkHeaderReaders(saved, again);

    // Saved once, the unit stays as it is: the same bytes, the same header. The dates
    // stand at fixed places of their line, so only dates of their full width keep them.
    QByteArray savedAgain;
    FUZZ_CHECK(UnitStore_Encode(again.table, again.info, savedAgain).ok);
    const UnitLoadResult third = UnitStore_LoadBytes(savedAgain);
    FUZZ_CHECK(savedEntries(third.table) == savedEntries(again.table));
    if (again.info.Created.size() == 10 && again.info.LastTest.size() == 10) {
        FUZZ_CHECK(sameInfo(third.info, again.info));
        QByteArray savedThird;
        FUZZ_CHECK(UnitStore_Encode(third.table, third.info, savedThird).ok);
        FUZZ_CHECK(savedThird == savedAgain);
    }
}

// The first line of the input as the only entry line of a unit: the fields the line
// parser finds are the main entry the loader reads.
void checkLineParser(const QByteArray &bytes) {
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
        ++end;
    const QByteArray line = bytes.left(end);
    QString text;
    if (!Cp1252::decode(line, text))
        return;
    std::array<QString, 6> fields;
    Files_ParseLineContent(text, fields);
    if (fields[1] != u"M" || line.startsWith("\"v") || line.startsWith("\"i"))
        return;
    const UnitLoadResult loaded = UnitStore_LoadBytes("\"v1.00\"\r\n" + line + "\r\n");
    FUZZ_CHECK(loaded.status == UnitLoadStatus::Ok);
    const MainVoc &main = loaded.table.at(0);
    FUZZ_CHECK(main.Foreign == fields[2] && main.Native == fields[3]);
    FUZZ_CHECK(main.Pronunciation == fields[4] && main.Annotation == fields[5]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = Fuzz_Bytes(data, size);
    checkRoundTrip(bytes);
    checkLineParser(bytes);
    return 0;
}
