#include "assistant/reminders/Reminder.h"

#include "shared/text/Numbers.h"

QString Appoints_Key(int number) {
    return QStringLiteral("item #") + QString::number(number);
}

int Appoints_GetIndexFromKey(const QString &key) {
    const qsizetype mark = key.lastIndexOf(u'#');
    if (mark < 0)
        return 0;
    return Number_ToInt(QStringView(key).mid(mark + 1), 0);
}

bool Appoint_Delete(QList<Reminder> &reminders, int number) {
    if (number < 1 || number > reminders.size())
        return false;
    reminders.removeAt(number - 1);
    return true;
}

Reminder Reminder_New(const QString &today) {
    Reminder reminder;
    reminder.Active = 1;
    reminder.Kind = ReminderOnce;
    reminder.OnceDate = today;
    reminder.OnceTime = QStringLiteral("12:00");
    return reminder;
}
