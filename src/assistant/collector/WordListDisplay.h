#pragma once

#include <QString>

// How the status bar names the word list's file: the path, or untitled for a list never
// saved (empty path); a path of 48 characters or more as "..." and its last 47.
QString FileName_OutPut(const QString &path, const QString &untitled);
