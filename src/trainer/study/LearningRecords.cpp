#include "trainer/study/LearningRecords.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/AtomicFile.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Cp1252.h"
#include "shared/text/Numbers.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QString kFileName = QStringLiteral("DataTends.dat");

// A folder path as a prefix of the paths inside it: with exactly one trailing "\".
QString folderPrefix(const QString &folder) {
    QString prefix = folder;
    while (prefix.endsWith(u'\\'))
        prefix.chop(1);
    if (prefix.isEmpty())
        return {};
    prefix += u'\\';
    return prefix;
}

bool appendEncoded(QByteArray &out, QStringView text) {
    return Cp1252::encodeAppend(text, out);
}

} // namespace

QString Tendencies_LX1Path(const QString &unitPath) {
    if (unitPath.size() < 4)
        return unitPath;
    return unitPath.left(unitPath.size() - 4) + QStringLiteral(".lx1");
}

// ---------------------------------------------------------------------------------------
// LearningRecords

int LearningRecords::find(const QString &unitPath) const {
    if (unitPath.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_units.size(); ++i)
        if (m_units[i].UnitPath == unitPath)
            return static_cast<int>(i);
    return -1;
}

QList<RecordEntry> LearningRecords::entriesOf(const QString &unitPath) const {
    const int p = find(unitPath);
    return p < 0 ? QList<RecordEntry>() : m_units[p].Entries;
}

int LearningRecords::addResult(const QString &unitPath, int value, const QString &date) {
    if (unitPath.isEmpty())
        return -1;
    const RecordEntry entry{std::clamp(value, 0, 100), date};
    int p = find(unitPath);
    if (p < 0) {
        m_units.append(UnitRecords{unitPath, {entry}});
        return static_cast<int>(m_units.size() - 1);
    }
    m_units[p].Entries.prepend(entry);
    return p;
}

qsizetype LearningRecords::removeWhere(const std::function<bool(const UnitRecords &)> &match) {
    const qsizetype before = m_units.size();
    m_units.removeIf(match);
    return before - m_units.size();
}

bool LearningRecords::remove(const QString &unitPath) {
    if (unitPath.isEmpty())
        return false;
    const QString lx1 = Tendencies_LX1Path(unitPath);
    return removeWhere([&](const UnitRecords &u) { return u.UnitPath == unitPath || u.UnitPath == lx1; }) > 0;
}

bool LearningRecords::removeDir(const QString &folderPath) {
    const QString prefix = folderPrefix(folderPath);
    if (prefix.isEmpty())
        return false;
    return removeWhere([&](const UnitRecords &u) { return u.UnitPath.startsWith(prefix); }) > 0;
}

bool LearningRecords::moveDir(const QString &oldFolder, const QString &newFolder) {
    const QString from = folderPrefix(oldFolder);
    const QString to = folderPrefix(newFolder);
    if (from.isEmpty() || to.isEmpty() || from == to)
        return false;
    bool changed = false;
    for (UnitRecords &u : m_units) {
        if (u.UnitPath.startsWith(from)) {
            u.UnitPath = to + u.UnitPath.mid(from.size());
            changed = true;
        }
    }
    return changed;
}

void LearningRecords::renameExact(const QString &from, const QString &to, bool &changed) {
    if (from == to)
        return;
    if (find(from) < 0)
        return;
    // The target's file was replaced by the renamed one: its old results no longer apply.
    if (removeWhere([&](const UnitRecords &u) { return u.UnitPath == to; }) > 0)
        changed = true;
    for (UnitRecords &u : m_units) {
        if (u.UnitPath == from) {
            u.UnitPath = to;
            changed = true;
        }
    }
}

bool LearningRecords::rename(const QString &oldUnit, const QString &newUnit) {
    if (oldUnit.isEmpty() || newUnit.isEmpty())
        return false;
    bool changed = false;
    renameExact(oldUnit, newUnit, changed);
    renameExact(Tendencies_LX1Path(oldUnit), Tendencies_LX1Path(newUnit), changed);
    return changed;
}

void LearningRecords::copyExact(const QString &from, const QString &to, bool &changed) {
    if (from == to)
        return;
    const int p = find(from);
    if (p < 0)
        return;
    UnitRecords copy{to, m_units[p].Entries};
    removeWhere([&](const UnitRecords &u) { return u.UnitPath == to; });
    m_units.append(std::move(copy));
    changed = true;
}

bool LearningRecords::copy(const QString &sourceUnit, const QString &targetUnit) {
    if (sourceUnit.isEmpty() || targetUnit.isEmpty())
        return false;
    bool changed = false;
    copyExact(sourceUnit, targetUnit, changed);
    copyExact(Tendencies_LX1Path(sourceUnit), Tendencies_LX1Path(targetUnit), changed);
    return changed;
}

LearningRecords LearningRecords::parse(QByteArrayView bytes,
                                       const std::function<bool(const QString &)> &unitExists,
                                       RecordsParseWarning *warning) {
    if (warning)
        *warning = RecordsParseWarning::None;
    LearningRecords result;
    // A unit listed twice gets one element: its later record lines follow the earlier ones.
    QHash<QString, qsizetype> seen;
    UnitRecords *current = nullptr;
    const auto dropCurrentIfEmpty = [&] {
        if (current && current->Entries.isEmpty()) {
            seen.remove(current->UnitPath);
            result.m_units.removeLast(); // only the unit just appended can be empty
        }
        current = nullptr;
    };

    QString text;
    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    while (pos < size) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = size;
        QByteArrayView line = bytes.sliced(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;

        const char first = line.front();
        if (first != 'v' && first != '[' && first != '#')
            continue;
        if (!Cp1252::decode(line, text)) {
            // A damaged line is ignored like any other line that cannot be used, but it
            // still ends what it would have ended: a version line that is not "v1.00"
            // stops reading, and the record lines behind a damaged header belong to no unit.
            if (first == 'v') {
                if (warning)
                    *warning = RecordsParseWarning::BadVersion;
                break;
            }
            if (first == '[')
                dropCurrentIfEmpty();
            continue;
        }

        if (first == 'v') {
            if (text.toLower() != QStringLiteral("v") + QLatin1StringView(kTendFileVersion)) {
                if (warning)
                    *warning = RecordsParseWarning::BadVersion;
                break;
            }
        } else if (first == '[') {
            dropCurrentIfEmpty();
            // "[Unit:" and "]" enclose the path; the six characters after "[" are not compared.
            if (text.size() < 8)
                continue;
            const QString path = text.mid(6, text.size() - 7);
            if (const auto it = seen.constFind(path); it != seen.constEnd()) {
                current = &result.m_units[*it];
                continue;
            }
            if (!unitExists(path))
                continue;
            seen.insert(path, result.m_units.size());
            result.m_units.append(UnitRecords{path, {}});
            current = &result.m_units.last();
        } else if (current && current->Entries.size() < kRecordsKept) {
            // Further lines are never written, so a file of endless record lines costs no
            // more than ten results a unit.
            const qsizetype comma = text.indexOf(u',');
            if (comma < 0)
                continue;
            const int value = Number_ToInt(QStringView(text).sliced(1, comma - 1), -1);
            if (value < 0 || value > 100)
                continue;
            current->Entries.append(RecordEntry{value, text.mid(comma + 1)});
        }
    }
    dropCurrentIfEmpty();
    return result;
}

QByteArray LearningRecords::serialise() const {
    QByteArray out;
    out.reserve(16 + m_units.size() * 240);
    out.append('v');
    out.append(kTendFileVersion);
    out.append("\r\n");
    QByteArray unit;
    for (const UnitRecords &u : m_units) {
        if (u.UnitPath.isEmpty())
            continue;
        unit.clear();
        unit.append("[Unit:");
        bool ok = appendEncoded(unit, u.UnitPath);
        unit.append("]\r\n");
        const qsizetype n = std::min<qsizetype>(u.Entries.size(), kRecordsKept);
        for (qsizetype i = 0; ok && i < n; ++i) {
            unit.append('#');
            unit.append(QByteArray::number(u.Entries[i].Value));
            unit.append(',');
            ok = appendEncoded(unit, u.Entries[i].Date);
            unit.append("\r\n");
        }
        if (ok)
            out.append(unit);
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// LearningRecordsStore

QString LearningRecordsStore::filePath(const QString &optionsDir) {
    return Path_Join(optionsDir, kFileName);
}

void LearningRecordsStore::reset() {
    m_records.clear();
    m_path.clear();
    m_writeBlocked = false;
}

RecordsLoadStatus LearningRecordsStore::load(const QString &optionsDir, const QString &dataRoot) {
    reset();
    m_path = filePath(optionsDir);
    if (!Path_IsInside(m_path, optionsDir)) {
        // A link leading out of the folder: neither read nor replaced this login.
        m_writeBlocked = true;
        Message_Show(MessageIcon::Error, LangText(2000) + u'\n' + m_path);
        return RecordsLoadStatus::Failed;
    }
    if (!QFileInfo::exists(m_path))
        return RecordsLoadStatus::Ok;

    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly)) {
        // Unreadable: nothing is known of its content, so it must not be replaced either.
        m_writeBlocked = true;
        Error_Report(QStringLiteral("Could not load user records!"),
                     QStringLiteral("Tendencies_Load()"),
                     QStringLiteral("Error #75: Path/File access error (") + m_path + u')', false);
        return RecordsLoadStatus::Failed;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    RecordsParseWarning warning = RecordsParseWarning::None;
    // One stat per unit, without building a QFileInfo: logins with thousands of units
    // stay quick.
    const QByteArray rootPrefix = QFile::encodeName(dataRoot) + '/';
    QByteArray native;
    m_records = LearningRecords::parse(bytes, [&](const QString &stored) {
        if (stored.isEmpty())
            return false;
        native = rootPrefix;
        native += QFile::encodeName(Path_ToNative(stored));
        struct stat info {};
        return ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode);
    }, &warning);
    if (warning == RecordsParseWarning::BadVersion) {
        m_writeBlocked = true;
        Message_Show(MessageIcon::Warning,
                     QStringLiteral("Das Format der Tendenz-Datei ist ungültig! Die Lernprotokollierung "
                                    "kann nicht angezeigt werden.\nWeitere Fehler sind nicht ausgeschlossen!"));
        return RecordsLoadStatus::BadVersion;
    }
    return RecordsLoadStatus::Ok;
}

RecordsSaveStatus LearningRecordsStore::save() {
    if (m_path.isEmpty() || m_writeBlocked)
        return RecordsSaveStatus::Blocked;
    if (!Path_IsInside(m_path, QFileInfo(m_path).path())) {
        // A link leading out, planted since the login: the file stays blocked.
        m_writeBlocked = true;
        return RecordsSaveStatus::Blocked;
    }
    if (!File_ClearWriteProtection(m_path)) {
        Message_Show(MessageIcon::Error, LangText(777));
        return RecordsSaveStatus::WriteProtected;
    }
    QString error;
    if (!AtomicFile_Replace(m_path, m_records.serialise(), &error)) {
        Error_Report(QStringLiteral("Could not save user records!"), QStringLiteral("Module1_Tendencies_Save()"),
                     QStringLiteral("Error #75: ") + error, false);
        return RecordsSaveStatus::Failed;
    }
    return RecordsSaveStatus::Ok;
}

RecordsSaveStatus LearningRecordsStore::addResult(const QString &unitPath, int value, const QString &date) {
    if (m_path.isEmpty() || m_writeBlocked)
        return RecordsSaveStatus::Blocked;
    // serialise() would leave such a unit out of the file.
    if (Cp1252::firstUnencodable(unitPath) >= 0 || Cp1252::firstUnencodable(date) >= 0)
        return RecordsSaveStatus::NotStorable;
    if (m_records.addResult(unitPath, value, date) < 0)
        return RecordsSaveStatus::Ok;
    return save();
}

RecordsSaveStatus LearningRecordsStore::Tendencies_Remove(const QString &unitPath) {
    return m_records.remove(unitPath) ? save() : RecordsSaveStatus::Ok;
}

RecordsSaveStatus LearningRecordsStore::Tendencies_RemoveDir(const QString &folderPath) {
    return m_records.removeDir(folderPath) ? save() : RecordsSaveStatus::Ok;
}

RecordsSaveStatus LearningRecordsStore::Tendencies_MoveDir(const QString &oldFolder, const QString &newFolder) {
    return m_records.moveDir(oldFolder, newFolder) ? save() : RecordsSaveStatus::Ok;
}

RecordsSaveStatus LearningRecordsStore::Tendencies_Rename(const QString &oldUnit, const QString &newUnit) {
    return m_records.rename(oldUnit, newUnit) ? save() : RecordsSaveStatus::Ok;
}

RecordsSaveStatus LearningRecordsStore::Tendencies_Copy(const QString &sourceUnit, const QString &targetUnit) {
    return m_records.copy(sourceUnit, targetUnit) ? save() : RecordsSaveStatus::Ok;
}
