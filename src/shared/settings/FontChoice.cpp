#include "shared/settings/FontChoice.h"

#include "shared/text/Numbers.h"

#include <algorithm>

namespace {

constexpr int SizeSmallest = 6;
constexpr int SizeLargest = 36;
constexpr int SizeStep = 2;

// A size as the list writes it: two digits.
QString sizeEntry(int points) {
    return QString::number(points).rightJustified(2, u'0');
}

QString entryAt(const QStringList &entries, int index) {
    if (entries.isEmpty())
        return QString();
    return entries.value(index, entries.first());
}

} // namespace

QStringList FontChoice_SizeEntries() {
    QStringList entries;
    for (int points = SizeSmallest; points <= SizeLargest; points += SizeStep)
        entries.append(sizeEntry(points));
    return entries;
}

QStringList FontChoice_NameEntries(const QSet<QString> &installed, const QString &defaultName) {
    QSet<QString> names = installed;
    if (!defaultName.isEmpty())
        names.insert(defaultName);
    QStringList entries(names.cbegin(), names.cend());
    std::sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return entries;
}

int FontChoice_ListIndex(const QStringList &entries, const QString &text) {
    return std::max(0, int(entries.indexOf(text)));
}

FontChoice FontChoice_ForSlot(const FontSetting &slot, const QStringList &names, const QStringList &sizes) {
    FontChoice choice;
    choice.nameIndex = FontChoice_ListIndex(names, slot.Name);
    choice.sizeIndex = FontChoice_ListIndex(sizes, sizeEntry(slot.Size));
    choice.bold = slot.Bold;
    choice.italic = slot.Italic;
    return choice;
}

FontSetting FontChoice_ToSlot(const FontChoice &choice, const QStringList &names, const QStringList &sizes) {
    FontSetting slot;
    slot.Name = entryAt(names, choice.nameIndex);
    slot.Size = qint16(Number_ToInt(entryAt(sizes, choice.sizeIndex), SizeSmallest));
    slot.Bold = choice.bold;
    slot.Italic = choice.italic;
    return slot;
}
