#include "assistant/reminders/ReminderTakeOver.h"

#include "assistant/reminders/DueCheck.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"

namespace {

QString descriptionOf(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return Text_TrimBlanks(text).left(Reminder_MaxDescription);
}

bool samePoint(const Reminder &a, const Reminder &b) {
    if (a.Kind != b.Kind)
        return false;
    if (a.Kind == ReminderOnce)
        return a.OnceDate == b.OnceDate && a.OnceTime == b.OnceTime;
    return a.DayCode == b.DayCode && a.RegularTime == b.RegularTime;
}

} // namespace

int Appoint_RefreshOK(QList<Reminder> &reminders, Reminder buffer, const ReminderEditorInput &input,
                      int editedNumber, const WallClock &now, int timeFormatID) {
    if (editedNumber < 0 || editedNumber > reminders.size())
        editedNumber = 0; // a reminder no longer in the list is kept as a new one
    const QString description = descriptionOf(input.Description);
    if (description.isEmpty())
        return TextNo(859);

    const bool once = input.Kind == ReminderOnce;
    const TimeCheck time = Time_Check(once ? input.OnceTimeText : input.RegularTimeText, timeFormatID);
    if (time.TextNo != 0)
        return time.TextNo;

    buffer.Kind = input.Kind;
    buffer.Description = description;
    if (once) {
        buffer.OnceDate = input.PickedDate;
        buffer.OnceTime = time.Time;
        const std::optional<qint64> minutes = Reminder_MinutesUntil(buffer, now);
        if (!minutes || *minutes < 1)
            return TextNo(861);
    } else {
        buffer.DayCode = input.DayCode;
        buffer.RegularTime = time.Time;
    }

    if (editedNumber == 0) {
        for (const Reminder &other : reminders)
            if (samePoint(other, buffer))
                return TextNo(862);
        reminders.append(buffer);
    } else {
        reminders[editedNumber - 1] = buffer;
    }
    return 0;
}
