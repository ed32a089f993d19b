#include "shared/ui/Forms.h"

#include <QApplication>
#include <QWidget>

QWidget *Forms_Find(const QString &name) {
    if (name.isEmpty())
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return window;
    }
    return nullptr;
}

bool Forms_IsLoaded(const QString &name) { return Forms_Find(name) != nullptr; }
