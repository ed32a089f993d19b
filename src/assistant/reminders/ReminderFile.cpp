#include "assistant/reminders/ReminderFile.h"

#include "assistant/reminders/ReminderTime.h"
#include "shared/files/PrivateFile.h"
#include "shared/settings/AppSettings.h"
#include "shared/text/Cp1252.h"
#include "shared/text/Numbers.h"
#include "shared/text/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

const QString kDate = QStringLiteral("[Date #");
const QString kActive = QStringLiteral("Active=");
const QString kDesc = QStringLiteral("Desc=");
const QString kOption = QStringLiteral("Option=");
const QString kDateValue = QStringLiteral("Date=");
const QString kTime = QStringLiteral("Time=");
const QString kFile = QStringLiteral("File=");
const QString kOptionFile = QStringLiteral("OptionFile=");
const QString kTestType = QStringLiteral("TestType=");

// The leading number of a value, as a whole number (large values are cut to the int range).
int numberOf(QStringView text) {
    const double value = Number_Val(text);
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

QString oneLine(QString value) {
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// Takes one line into the reminders; false (and nothing taken) when it would start a
// reminder or a task beyond the limits.
bool readLine(QString line, QList<Reminder> &reminders) {
    if (line.startsWith(u'"'))
        line.remove(0, 1);
    if (line.endsWith(u'"'))
        line.chop(1);
    if (line.startsWith(u'v'))
        return true; // the version: read, not acted upon
    if (line.startsWith(kDate)) {
        if (reminders.size() >= ReminderFile_MaxReminders)
            return false;
        reminders.append(Reminder());
        return true;
    }
    if (reminders.isEmpty())
        return true;
    Reminder &r = reminders.last();
    const auto rest = [&line](const QString &prefix) { return line.mid(prefix.size()); };
    if (line.startsWith(kActive)) {
        r.Active = numberOf(rest(kActive));
    } else if (line.startsWith(kDesc)) {
        r.Description = rest(kDesc);
    } else if (line.startsWith(kOption)) {
        r.Kind = numberOf(QStringView(line).right(1));
    } else if (line.startsWith(kDateValue)) {
        const QString value = rest(kDateValue);
        if (ReminderDate_HasDateForm(value))
            r.OnceDate = value;
        else
            r.DayCode = numberOf(value);
    } else if (line.startsWith(kTime)) {
        if (r.Kind == ReminderOnce)
            r.OnceTime = rest(kTime);
        else if (r.Kind == ReminderRegular)
            r.RegularTime = rest(kTime);
    } else if (line.startsWith(kFile)) {
        if (r.Tasks.size() >= ReminderFile_MaxTasks)
            return false;
        ReminderTask task;
        task.UnitFile = rest(kFile);
        r.Tasks.append(task);
    } else if (line.startsWith(kOptionFile)) {
        if (!r.Tasks.isEmpty())
            r.Tasks.last().OptionFile = rest(kOptionFile);
    } else if (line.startsWith(kTestType)) {
        if (!r.Tasks.isEmpty())
            r.Tasks.last().TestType = rest(kTestType);
    }
    return true;
}

ReminderFileLoad failed(const QString &error) {
    ReminderFileLoad load;
    load.Status = ReminderFileStatus::Failed;
    load.Error = error;
    return load;
}

// The reminders of the lines the reader gives; undecodable lines are named and left out.
ReminderFileLoad readFile(LineReader &reader) {
    if (!reader.open())
        return failed(reader.errorString());
    ReminderFileLoad load;
    QByteArrayView bytes;
    qint64 stoppedAt = 0;
    // Each line is taken as it is read: the file is never held as a list of lines.
    while (reader.next(bytes)) {
        QString text;
        if (!Cp1252::decode(bytes, text)) {
            load.BadLines.append(reader.lineNumber());
        } else if (!readLine(std::move(text), load.Reminders)) {
            stoppedAt = reader.lineNumber();
            break;
        }
    }
    if (reader.failed()) {
        load.Status = ReminderFileStatus::Damaged;
        load.Error = reader.errorString();
    } else if (stoppedAt > 0) {
        load.Status = ReminderFileStatus::Damaged;
        load.Error = QStringLiteral("Line %1 goes beyond %2 reminders or %3 units of one reminder; the lines from "
                                    "there on were not read")
                         .arg(stoppedAt)
                         .arg(ReminderFile_MaxReminders)
                         .arg(ReminderFile_MaxTasks);
    } else if (!load.BadLines.isEmpty()) {
        load.Status = ReminderFileStatus::Damaged;
        load.Error = QStringLiteral("%1 line(s) hold bytes that Windows-1252 leaves undefined, the first line %2")
                         .arg(load.BadLines.size())
                         .arg(load.BadLines.first());
    }
    return load;
}

} // namespace

QString ReminderFile_Path(const QString &dataRoot, const QString &userName) {
    return dataRoot + u'/' + userName + DataRoot_ReminderFileSuffix();
}

QList<Reminder> ReminderFile_Parse(const QStringList &lines) {
    QList<Reminder> reminders;
    for (const QString &line : lines)
        if (!readLine(line, reminders))
            break;
    return reminders;
}

QStringList ReminderFile_Lines(const QList<Reminder> &reminders, const QString &version) {
    QStringList lines;
    // The reader takes one double quote off each end of a line, so a line that ends in
    // one (a description or a path ending in a quote) is written within quotes.
    const auto add = [&lines](const QString &line) {
        lines.append(line.endsWith(u'"') ? u'"' + line + u'"' : line);
    };
    add(u'v' + version);
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        const Reminder &r = reminders[i];
        add(kDate + QString::number(i) + u']');
        add(kActive + QString::number(r.Active));
        add(kDesc + oneLine(r.Description));
        add(kOption + QString::number(r.Kind));
        if (r.Kind == ReminderOnce) {
            add(kDateValue + oneLine(r.OnceDate));
            add(kTime + oneLine(r.OnceTime));
        } else if (r.Kind == ReminderRegular) {
            add(kDateValue + QString::number(r.DayCode));
            add(kTime + oneLine(r.RegularTime));
        }
        for (const ReminderTask &task : r.Tasks) {
            add(kFile + oneLine(task.UnitFile));
            add(kOptionFile + oneLine(task.OptionFile));
            add(kTestType + oneLine(task.TestType));
        }
    }
    return lines;
}

ReminderFileLoad AppointmentsFile_Load(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return failed(QStringLiteral("'%1' is a link; it is not read through").arg(path));
    if (!info.exists()) {
        ReminderFileLoad load;
        load.Status = ReminderFileStatus::NotFound;
        return load;
    }
    if (!info.isFile())
        return failed(QStringLiteral("'%1' is not a file").arg(path));

    LineReader reader(path);
    return readFile(reader);
}

ReminderFileLoad ReminderFile_ReadBytes(const QByteArray &bytes) {
    LineReader reader(bytes);
    return readFile(reader);
}

bool AppointmentsFile_Save(const QString &path, const QList<Reminder> &reminders, const QString &version,
                           QString *error) {
    return PrivateFile_WriteLines(path, ReminderFile_Lines(reminders, version), error);
}

QString AppointmentsFile_KeepCopy(const QString &path) {
    if (QFileInfo(path).isSymLink())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QString();
    const QString copy = path + QStringLiteral(".bak");
    return PrivateFile_Replace(copy, bytes) ? copy : QString();
}
