#pragma once

#include <QString>
#include <QStringView>

// The text without blanks at both ends. Only U+0020 is a blank: tabs and other white space
// stay, as everywhere texts are trimmed (names, meanings, searches, addresses).
QString Text_TrimBlanks(QStringView text);
