#include "trainer/ui/TaskList.h"

#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"

#include <type_traits>

namespace {

constexpr int UnitTextLength = 25;

// The list a key names and the task's place in it; no list for a key of no task.
template <class App> auto keyed(App &app, const QString &key) {
    using List = std::conditional_t<std::is_const_v<App>, const QList<HandOverTask>, QList<HandOverTask>>;
    struct Found {
        List *list = nullptr;
        qsizetype index = -1;
        TaskKind kind = TaskKind::None;
    } found;
    if (key.size() < 2)
        return found;
    bool number = false;
    const int n = key.mid(1).toInt(&number);
    List *list = key[0] == u'T' ? &app.TestTasks : key[0] == u'L' ? &app.LearningTasks : nullptr;
    if (!list || !number || n < 1 || n > list->size())
        return found;
    found.list = list;
    found.index = n - 1;
    found.kind = key[0] == u'T' ? TaskKind::Test : TaskKind::Learning;
    return found;
}

} // namespace

QList<TaskRow> Tasks_Rows(const AppSettings &app) {
    QList<TaskRow> rows;
    auto add = [&](const QList<HandOverTask> &tasks, QChar key, int kindText) {
        for (qsizetype i = 0; i < tasks.size(); ++i)
            rows.append(TaskRow{key + QString::number(i + 1), Tasks_UnitText(tasks[i].UnitPath, app.DataRoot),
                                LangText(kindText), tasks[i].OptionSet});
    };
    add(app.TestTasks, u'T', TextNo(828));
    add(app.LearningTasks, u'L', TextNo(829));
    return rows;
}

QString Tasks_UnitText(const QString &unitPath, const QString &dataRoot) {
    const QString stored = Path_RelativeToDataRoot(unitPath, dataRoot);
    if (stored.size() <= UnitTextLength)
        return stored;
    return QStringLiteral("...") + stored.right(UnitTextLength);
}

TaskPick Task_Pick(const AppSettings &app, const QString &key) {
    const auto found = keyed(app, key);
    if (!found.list)
        return {};
    return TaskPick{found.kind, found.list->at(found.index)};
}

bool Task_Delete(AppSettings &app, const QString &key) {
    const auto found = keyed(app, key);
    if (!found.list)
        return false;
    found.list->removeAt(found.index);
    return true;
}

bool Tasks_Any(const AppSettings &app) {
    return !app.TestTasks.isEmpty() || !app.LearningTasks.isEmpty();
}
