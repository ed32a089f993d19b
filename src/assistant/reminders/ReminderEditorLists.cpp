#include "assistant/reminders/ReminderEditorLists.h"

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Blanks.h"
#include "trainer/study/OptionSets.h"

#include <QDate>

QStringList Appoint_TimeListItems(int timeFormatID) {
    QStringList items;
    for (int h = 0; h < 24; ++h) {
        if (timeFormatID != 2)
            items.append(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
        else if (h < 12)
            items.append(QStringLiteral("%1:00 AM").arg(h));
        else
            items.append(QStringLiteral("%1:00 PM").arg(h == 12 ? 12 : h - 12));
    }
    return items;
}

QStringList Appoint_DayListItems() {
    QStringList items;
    for (int d = 0; d < 7; ++d)
        items.append(LangText(TextNoRun(849, 7)[d]));
    for (int d = 1; d <= 31; ++d)
        items.append(LangText(856) + u' ' + QString::number(d) + LangText(857));
    return items;
}

MonthLayout Plan_MonthLayout(int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid())
        return MonthLayout{};
    return MonthLayout{first.dayOfWeek() - 1, first.daysInMonth()};
}

QString Appoint_TaskUnitText(const QString &unitFile, const QString &dataRoot, const QString &userDir) {
    QString text = unitFile;
    const QString unit = unitFile.endsWith(u'*') ? unitFile.chopped(1) : unitFile;
    if (unitFile.startsWith(dataRoot + u'/') && Path_IsInside(unit, userDir))
        text = unitFile.mid(dataRoot.size() + 1);
    if (text.size() > 45)
        text = QStringLiteral("...") + text.right(42);
    return text;
}

QString Appoint_TaskKindText(const QString &testType) {
    return testType == u"0" ? LangText(1023) : LangText(1024);
}

QStringList OptionSheets_Load(const QString &optionsDir, bool test) {
    QStringList items{LangText(140)};
    items += OptionSet_List(optionsDir, test ? OptionSetKind::Test : OptionSetKind::Learning);
    return items;
}

bool AppointFiles_Add(Reminder &buffer, const QString &unitFile, const QString &optionSet, bool test) {
    if (Text_TrimBlanks(unitFile).isEmpty())
        return false;
    buffer.Tasks.append(ReminderTask{unitFile, optionSet, test ? QStringLiteral("1") : QStringLiteral("0")});
    return true;
}
