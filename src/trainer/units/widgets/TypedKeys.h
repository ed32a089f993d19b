#pragma once

#include "trainer/units/KeyComposition.h"

#include <QKeyEvent>
#include <QString>
#include <QStringView>

// How the boxes that filter their text take key presses. A key press either types (its
// text as TextFilter_KeyText leaves it, composed by the program's keyboard composition,
// which the box then passes through its filter) or is handed to the box's own handling
// (moving, deleting, copying, undoing) without its text, so that the box itself can never
// insert a character its filter has not seen, whatever modifiers were held.

// The text the key press types; empty when it types nothing (also when it armed an accent).
// Every key press of a box where words are typed comes here first.
QString TypedKeys_Text(const QKeyEvent &event);

// Text the system's input method committed (its dead keys, compose key), as it is typed:
// an armed accent applies to it as to a typed letter.
QString TypedKeys_Committed(QStringView commit);

// The same key press without its text.
QKeyEvent TypedKeys_WithoutText(const QKeyEvent &event);

// The program's one keyboard composition (an armed accent holds across all boxes).
KeyComposition &TypedKeys_Composition();

// A box where words are typed. The special-character window writes its characters into the
// box that had the focus last.
class TypedBox {
public:
    TypedBox();
    virtual ~TypedBox();
    TypedBox(const TypedBox &) = delete;
    TypedBox &operator=(const TypedBox &) = delete;

    // Types text as a button of the special-character window gives it (no composition):
    // where the box puts typed text, replacing a selection; the box takes the focus.
    virtual void TypedBox_Insert(const QString &text) = 0;

    // The box that had the focus last; nullptr when none did or it is gone.
    static TypedBox *last();
};
