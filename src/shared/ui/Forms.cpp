#include "shared/ui/Forms.h"

#include <QApplication>
#include <QScreen>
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

void Forms_CentreOnScreen(QWidget *window, QScreen *screen) {
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
