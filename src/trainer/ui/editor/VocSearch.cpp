#include "trainer/ui/editor/VocSearch.h"

#include "shared/text/Blanks.h"
#include "trainer/ui/editor/EditorDoc.h"

#include <QStringView>

namespace {

constexpr int kColumns = kEditorColumns;

// The text searched for and how it is compared with a field.
class Needle {
public:
    explicit Needle(const SearchOptions &options)
        : m_text(Text_TrimBlanks(options.text)), m_whole(options.wholeWords),
          m_case(options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive), m_range(options.range) {}

    bool isEmpty() const { return m_text.isEmpty(); }

    // Column col (0 to 3) is searched in the chosen range.
    bool searches(int col) const { return m_range <= 0 || m_range > kColumns || m_range - 1 == col; }

    // The field holds the text; with whole words only where blanks or the field's ends
    // stand on both sides of it, as if the text were searched with a blank put before and
    // after it in the field with a blank put before and after it.
    bool foundIn(QStringView field) const {
        const qsizetype length = m_text.size();
        if (field.size() < length)
            return false;
        if (!m_whole)
            return field.indexOf(m_text, 0, m_case) >= 0;
        for (qsizetype at = field.indexOf(m_text, 0, m_case); at >= 0; at = field.indexOf(m_text, at + 1, m_case)) {
            const qsizetype end = at + length;
            if ((at == 0 || field[at - 1] == u' ') && (end == field.size() || field[end] == u' '))
                return true;
        }
        return false;
    }

private:
    QString m_text;
    bool m_whole;
    Qt::CaseSensitivity m_case;
    int m_range;
};

// The first column from col on of entry that holds the needle; kColumns when none does.
template <class Entry> int matchingColumn(const Entry &entry, int col, const Needle &needle) {
    for (; col < kColumns; ++col)
        if (needle.searches(col) && needle.foundIn(Voc_Field(entry, col)))
            return col;
    return kColumns;
}

} // namespace

SearchMatch VocSearch_Next(const VocTable &table, SearchPosition &pos, const SearchOptions &options) {
    const Needle needle(options);
    if (needle.isEmpty())
        return SearchMatch{};
    if (!pos.started)
        pos = SearchPosition{true};
    for (; pos.mainRow < table.size(); ++pos.mainRow) {
        const MainVoc &entry = table[pos.mainRow];
        if (!pos.inSubs) {
            pos.mainCol = matchingColumn(entry, pos.mainCol, needle);
            if (pos.mainCol < kColumns)
                return SearchMatch{true, pos.mainRow, -1, pos.mainCol++};
            pos.mainCol = 0;
            pos.inSubs = true;
        }
        const SlotList<SubVoc> &subs = entry.Subs;
        if (subs.size() > 0 && !subs[0].Foreign.isEmpty()) {
            for (; pos.sub < subs.size(); ++pos.sub) {
                pos.subCol = matchingColumn(subs[pos.sub], pos.subCol, needle);
                if (pos.subCol < kColumns)
                    return SearchMatch{true, pos.mainRow, pos.sub, pos.subCol++};
                pos.subCol = 0;
            }
        }
        pos.sub = 0;
        pos.subCol = 0;
        pos.inSubs = false;
    }
    pos = SearchPosition{};
    return SearchMatch{};
}
