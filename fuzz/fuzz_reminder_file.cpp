// Reminder files (".lxp"): any file reads without harm, the lines it cannot decode named
// and the rest kept; the path reader agrees with the bytes reader; the reminders read save,
// and the saved file reads back to the same reminders in all the program uses of them
// (saving those again gives the same bytes).

#include "FuzzSupport.h"

#include "assistant/reminders/ReminderFile.h"
#include "shared/text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A value as a line of the file can hold it: a carriage return inside a line becomes a
// blank when saved.
QString flat(QString value) { return value.replace(u'\r', u' '); }

// What the program uses of a reminder: the date and time of its kind only.
QStringList meaning(const QList<Reminder> &reminders) {
    QStringList out;
    for (const Reminder &r : reminders) {
        QString when;
        if (r.Kind == ReminderOnce)
            when = flat(r.OnceDate) + u'|' + flat(r.OnceTime);
        else if (r.Kind == ReminderRegular)
            when = QString::number(r.DayCode) + u'|' + flat(r.RegularTime);
        out.append(QString::number(r.Active) + u'|' + flat(r.Description) + u'|' + QString::number(r.Kind) + u'|' +
                   when);
        for (const ReminderTask &task : r.Tasks)
            out.append(u'>' + flat(task.UnitFile) + u'|' + flat(task.OptionFile) + u'|' + flat(task.TestType));
    }
    return out;
}

bool encode(const QList<Reminder> &reminders, QByteArray &bytes) {
    bytes.clear();
    return TextFile_EncodeLines(ReminderFile_Lines(reminders, QStringLiteral("1.00")), bytes);
}

void checkPathReader(const QByteArray &bytes, const ReminderFileLoad &read) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("learner.lxp"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    const ReminderFileLoad load = AppointmentsFile_Load(path);
    FUZZ_CHECK(load.Status == read.Status && load.BadLines == read.BadLines && load.Reminders == read.Reminders);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = Fuzz_Bytes(data, size);
    const ReminderFileLoad read = ReminderFile_ReadBytes(bytes);
    FUZZ_CHECK(read.Status == (read.BadLines.isEmpty() ? ReminderFileStatus::Ok : ReminderFileStatus::Damaged));
    FUZZ_CHECK(read.BadLines.isEmpty() || !read.Error.isEmpty());
    checkPathReader(bytes, read);

    // What was read came from Windows-1252, so it always saves.
    QByteArray saved;
    FUZZ_CHECK(encode(read.Reminders, saved));
    const ReminderFileLoad again = ReminderFile_ReadBytes(saved);
    FUZZ_CHECK(again.Status == ReminderFileStatus::Ok);
    FUZZ_CHECK(meaning(again.Reminders) == meaning(read.Reminders));
    QByteArray savedAgain;
    FUZZ_CHECK(encode(again.Reminders, savedAgain));
    FUZZ_CHECK(savedAgain == saved);
    return 0;
}
