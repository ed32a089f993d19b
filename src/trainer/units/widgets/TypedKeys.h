#pragma once

#include <QKeyEvent>
#include <QString>

// How the boxes that filter their text take key presses. A key press either types (its
// text as TextFilter_KeyText leaves it, which the box then passes through its filter) or
// is handed to the box's own handling (moving, deleting, copying, undoing) without its
// text, so that the box itself can never insert a character its filter has not seen,
// whatever modifiers were held.

// The text the key press types; empty when it types nothing.
QString TypedKeys_Text(const QKeyEvent &event);

// The same key press without its text.
QKeyEvent TypedKeys_WithoutText(const QKeyEvent &event);
