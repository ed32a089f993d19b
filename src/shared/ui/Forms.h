#pragma once

#include <QString>

class QWidget;

// The open top-level window whose object name equals the name, compared without regard to
// letter case; nullptr when there is none (and for an empty name).
QWidget *Forms_Find(const QString &name);

// True when such a window exists (shown or hidden).
bool Forms_IsLoaded(const QString &name);
