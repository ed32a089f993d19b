#include "shared/handover/TaskLine.h"

namespace {

const QString kUser = QStringLiteral("-user:");
const QString kLearning = QStringLiteral("-start_learning:");
const QString kTest = QStringLiteral("-start_test:");

// The characters that would split a value or the line.
bool needsEscape(QChar c) {
    return c == u'%' || c == u'?' || c == u'|' || c == u'\r' || c == u'\n';
}

int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    return -1;
}

QString trimLeftBlanks(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString trimBlanks(const QString &text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return trimLeftBlanks(text.left(end));
}

// A value "A?B" split at its first "?": false when it holds none.
bool splitPair(const QString &value, QString &first, QString &second) {
    const qsizetype mark = value.indexOf(u'?');
    if (mark < 0)
        return false;
    first = TaskLine_DecodeValue(value.left(mark));
    second = TaskLine_DecodeValue(value.mid(mark + 1));
    return true;
}

void addTask(QList<HandOverTask> &tasks, const QString &value) {
    HandOverTask task;
    if (splitPair(value, task.UnitPath, task.OptionSet))
        tasks.append(task);
}

} // namespace

QString TaskLine_UserSwitch() { return kUser; }
QString TaskLine_LearningSwitch() { return kLearning; }
QString TaskLine_TestSwitch() { return kTest; }

QString TaskLine_EncodeValue(const QString &value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (needsEscape(c))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString TaskLine_DecodeValue(const QString &encoded) {
    QString out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const bool escape = encoded[i] == u'%' && i + 2 < encoded.size();
        const int high = escape ? hexDigit(encoded[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(encoded[i + 2]) : -1;
        if (low >= 0) {
            out += QChar(high * 16 + low);
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

QString TaskLine_Build(const QString &user, const QString &token, const QList<TaskLineTask> &tasks) {
    QString line = u' ' + kUser + TaskLine_EncodeValue(user) + u'?' + TaskLine_EncodeValue(token) +
                   QStringLiteral("| ");
    for (const TaskLineTask &task : tasks) {
        QString part;
        if (task.TestType == u"0")
            part = kLearning;
        else if (task.TestType == u"1")
            part = kTest;
        else
            continue;
        line += part + TaskLine_EncodeValue(task.UnitFile) + u'?' + TaskLine_EncodeValue(task.OptionFile) +
                QStringLiteral("| ");
    }
    return line;
}

TaskLine TaskLine_Parse(const QString &line) {
    TaskLine result;
    bool userSeen = false;
    QString rest = trimBlanks(line);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(u'|');
        if (end < 0)
            break;
        const QString part = rest.left(end);
        rest = trimLeftBlanks(rest.mid(end + 1));
        if (part.startsWith(kUser)) {
            if (userSeen)
                continue;
            userSeen = true;
            splitPair(part.mid(kUser.size()), result.User, result.Token);
        } else if (part.startsWith(kLearning)) {
            addTask(result.LearningTasks, part.mid(kLearning.size()));
        } else if (part.startsWith(kTest)) {
            addTask(result.TestTasks, part.mid(kTest.size()));
        }
    }
    return result;
}

TaskUnit TaskUnit_Resolve(const QString &unitPath) {
    if (unitPath.endsWith(u'*'))
        return TaskUnit{unitPath.chopped(qMin<qsizetype>(5, unitPath.size())) + QStringLiteral(".lx1"), true};
    return TaskUnit{unitPath, false};
}
