#pragma once

#include <QStringView>
#include <QtGlobal>

// Reading numbers from texts without the C locale (which would read "1.01" as 1 under
// a German locale), and the one rounding rule for percentages and derived counts.

// The leading number of a text: blanks anywhere are skipped, an optional "-" or "+",
// digits with "." as the decimal point; reading stops at the first other character.
// No digits give 0. "1.01" gives 1.01, " 12ab" gives 12, "x" gives 0.
double Number_Val(QStringView text);

// The text as a whole number, allowing blanks around it; any other text gives fallback.
int Number_ToInt(QStringView text, int fallback);

// numerator / denominator rounded to the nearest whole number, halves to the even
// neighbour, in exact integer arithmetic. The denominator must not be 0.
qint64 Round_HalfEven(qint64 numerator, qint64 denominator);

// part of whole as a whole percentage, halves to even; 0 when whole is 0.
// 15 of 24 is 62.5 %, which gives 62.
qint64 Percent_Round(qint64 part, qint64 whole);
