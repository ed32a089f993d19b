#include "SaveKinds.h"

#include "assistant/collector/WordListFile.h"
#include "assistant/reminders/ReminderFile.h"
#include "trainer/study/LearningRecords.h"
#include "trainer/units/UnitStore.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {

constexpr int kUnitEntries = 20000;
constexpr int kRecordUnits = 3000;
constexpr int kReminders = 2000;
constexpr int kWordListEntries = 20000;

const char *tag(int content) { return content == 0 ? "alt" : "neu"; }

VocTable unitTable(int content) {
    VocTable table;
    for (int i = 0; i < kUnitEntries; ++i) {
        MainVoc entry = MainVoc_Empty();
        entry.Foreign = QStringLiteral("Wort %1 %2").arg(i).arg(tag(content));
        entry.Native = QStringLiteral("Bedeutung Nummer %1 für den Test").arg(i);
        entry.Pronunciation = QStringLiteral("[wort]").left(content + 5);
        if (i % 7 == 0)
            entry.Subs[0].Foreign = QStringLiteral("Wendung %1").arg(i);
        table.append(entry);
    }
    return table;
}

LearningRecords records(int content) {
    QByteArray text = "v1.00\r\n";
    for (int u = 0; u < kRecordUnits; ++u) {
        text += "[Unit:anna\\Englisch\\Einheit " + QByteArray::number(u) + ".lxu]\r\n";
        for (int k = 0; k < kRecordsKept; ++k)
            text += '#' + QByteArray::number((u * 7 + k * 3 + content * 11) % 101) + ",12.12.26 18:5" +
                    QByteArray::number(k % 10) + "\r\n";
    }
    return LearningRecords::parse(text, [](const QString &) { return true; });
}

QList<Reminder> reminders(int content) {
    QList<Reminder> list;
    for (int r = 0; r < kReminders; ++r) {
        Reminder reminder = Reminder_New(QStringLiteral("24.12.2026"));
        reminder.Description = QStringLiteral("Vokabeln lernen, Termin %1 (%2)").arg(r).arg(tag(content));
        reminder.Kind = r % 2;
        reminder.DayCode = r % 38;
        reminder.RegularTime = QStringLiteral("18:30");
        for (int t = 0; t < 3; ++t)
            reminder.Tasks.append({QStringLiteral("/home/anna/Lexitor/anna/Englisch/Einheit %1.lxu").arg(r * 3 + t),
                                   QStringLiteral("Standard"), QString::number(t % 2)});
        list.append(reminder);
    }
    return list;
}

WordList wordList(int content) {
    QList<WordEntry> entries;
    entries.reserve(kWordListEntries);
    for (int i = 0; i < kWordListEntries; ++i)
        entries.append({QStringLiteral("word %1 %2").arg(i).arg(tag(content)),
                        QStringLiteral("Wort Nummer %1").arg(i), QStringLiteral("[w\u00f6d]"),
                        QStringLiteral("aus dem Text")});
    return WordList(entries);
}

} // namespace

QStringList SaveKind_Names() {
    return {QStringLiteral("unit"), QStringLiteral("records"), QStringLiteral("reminders"),
            QStringLiteral("wordlist"), QStringLiteral("newreminders")};
}

bool SaveKind_FromName(const QString &name, SaveKind &kind) {
    const qsizetype at = SaveKind_Names().indexOf(name);
    if (at < 0)
        return false;
    kind = static_cast<SaveKind>(at);
    return true;
}

QString SaveKind_FileName(SaveKind kind) {
    switch (kind) {
    case SaveKind::Unit:
        return QStringLiteral("Große Einheit.lxu");
    case SaveKind::Records:
        return QFileInfo(LearningRecordsStore::filePath(QStringLiteral("."))).fileName();
    case SaveKind::Reminders:
    case SaveKind::NewReminders:
        return QFileInfo(ReminderFile_Path(QStringLiteral("."), QStringLiteral("anna"))).fileName();
    case SaveKind::WordList:
        return QStringLiteral("Wörter.lxa");
    }
    return QString();
}

struct KindSaver::Data {
    SaveKind kind;
    QString folder;
    QString path;
    std::array<VocTable, 2> tables;
    UnitInfo info;
    std::array<LearningRecords, 2> records;
    LearningRecordsStore store;
    std::array<QList<Reminder>, 2> reminders;
    std::array<WordList, 2> lists;
};

KindSaver::KindSaver(SaveKind kind, const QString &folder) : d(new Data) {
    d->kind = kind;
    d->folder = folder;
    d->path = QDir(folder).filePath(SaveKind_FileName(kind));
    for (int content = 0; content < 2; ++content) {
        switch (kind) {
        case SaveKind::Unit:
            d->tables[content] = unitTable(content);
            break;
        case SaveKind::Records:
            d->records[content] = records(content);
            break;
        case SaveKind::Reminders:
        case SaveKind::NewReminders:
            d->reminders[content] = reminders(content);
            break;
        case SaveKind::WordList:
            d->lists[content] = wordList(content);
            break;
        }
    }
    d->info = {QStringLiteral("Eine große Einheit"), QStringLiteral("Zum Test\nin zwei Zeilen"),
               QStringLiteral("24.12.2026"), QStringLiteral("00.00.0000")};
    if (kind == SaveKind::Records) // no unit exists below the empty data root: no records are read
        d->store.load(folder, QDir(folder).filePath(QStringLiteral("no-data-root")));
}

KindSaver::~KindSaver() { delete d; }

QString KindSaver::filePath() const { return d->path; }

bool KindSaver::save(int content) {
    switch (d->kind) {
    case SaveKind::Unit:
        return UnitStore_Save(d->path, d->tables[content], d->info).ok;
    case SaveKind::Records:
        d->store.records() = d->records[content];
        return d->store.save() == RecordsSaveStatus::Ok;
    case SaveKind::Reminders:
        return AppointmentsFile_Save(d->path, d->reminders[content], QStringLiteral("1.00"));
    case SaveKind::NewReminders:
        QFile::remove(d->path);
        return AppointmentsFile_Save(d->path, d->reminders[content], QStringLiteral("1.00"));
    case SaveKind::WordList:
        return WordListFile_Write(d->path, d->lists[content]).status == WordListSaveStatus::Ok;
    }
    return false;
}
