#pragma once

#include "shared/settings/FontSetting.h"

#include <QFont>

// The font of one of the user's font slots: its name, bold and italic, and its size with
// extraPoints added (the enlargement of the study windows), never below 6 points, the
// smallest size the font dialog offers, in points of the design (scaled to the screen).
QFont UserFont(const FontSetting &setting, int extraPoints = 0);
