#pragma once

#include "shared/settings/FontSetting.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The rules of the font dialog, which changes one of the user's four font slots: the
// names and sizes it offers, what it shows first for a slot and what it stores.

// The sizes offered: "06", "08", "10" and so on up to "36" (points, two digits).
QStringList FontChoice_SizeEntries();

// The font names offered: the installed families and the default font's name, sorted
// without regard to letter case, each once. The default name is always offered, also where
// the system stands another font in for it, so that a standard slot opens with its own
// name chosen and is kept as it is.
QStringList FontChoice_NameEntries(const QSet<QString> &installed, const QString &defaultName);

// The index of the first entry that equals text exactly; 0 (the first entry) when none does.
int FontChoice_ListIndex(const QStringList &entries, const QString &text);

// What the dialog shows: the chosen entries of the two lists and the two style boxes.
struct FontChoice {
    int nameIndex = 0;
    int sizeIndex = 0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontChoice &, const FontChoice &) = default;
};

// The choice a slot opens with. A name that is not offered opens with the first name, a
// size that is not offered (11, say) with the first size.
FontChoice FontChoice_ForSlot(const FontSetting &slot, const QStringList &names, const QStringList &sizes);

// The slot the choice stands for: the chosen name, the chosen size as a number, bold and
// italic. An index outside its list counts as its first entry.
FontSetting FontChoice_ToSlot(const FontChoice &choice, const QStringList &names, const QStringList &sizes);
