#pragma once

#include <QString>

class QScreen;
class QWidget;

// The open top-level window whose object name equals the name, compared without regard to
// letter case; nullptr when there is none (and for an empty name).
QWidget *Forms_Find(const QString &name);

// True when such a window exists (shown or hidden).
bool Forms_IsLoaded(const QString &name);

// Moves the window (with its frame) to the middle of the screen's available area; without a
// screen given, of the screen the window is on, or else of the primary screen.
void Forms_CentreOnScreen(QWidget *window, QScreen *screen = nullptr);
