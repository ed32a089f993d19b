#include "trainer/ui/editor/VocSearch.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <ostream>

namespace {

struct Cell {
    int mainRow;
    int sub; // -1: the main entry's own cell
    int col;
    bool operator==(const Cell &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Cell &c) {
    return out << "(" << c.mainRow << ", " << c.sub << ", " << c.col << ")";
}

SubVoc sub(const char *foreign, const char *native) {
    return SubVoc{QString::fromUtf8(foreign), QString::fromUtf8(native), QString(), QString()};
}

MainVoc entry(const char *foreign, const char *native, const char *pron, const char *note, QList<SubVoc> subs) {
    MainVoc m = MainVoc_Empty();
    m.Foreign = QString::fromUtf8(foreign);
    m.Native = QString::fromUtf8(native);
    m.Pronunciation = QString::fromUtf8(pron);
    m.Annotation = QString::fromUtf8(note);
    for (int i = 0; i < subs.size(); ++i)
        m.Subs[i] = subs[i];
    return m;
}

// Row 1's first sub entry has no foreign word, which hides all of its sub entries from the
// search ("house mouse" is never found).
VocTable unit() {
    VocTable table;
    table.append(entry("house", "Haus", "", "a big house", {sub("the house", "das Haus"), sub("housework", "Hausarbeit")}));
    table.append(entry("mouse", "Maus", "maus", "", {sub("", "ohne Wort"), sub("house mouse", "Hausmaus")}));
    table.append(entry("House", "Haus", "", "", {sub("House of Commons", "Unterhaus")}));
    table.append(entry("glasshouse", "Gewächshaus", "", "house, garden", {sub("green house", "Treibhaus"), sub("houses", "Häuser")}));
    table.append(MainVoc_Empty());
    return table;
}

SearchOptions options(const char *text, int range = 0, bool wholeWords = false, bool matchCase = false) {
    return SearchOptions{QString::fromUtf8(text), range, wholeWords, matchCase};
}

// Every match from the top of the unit to its end, in the order the steps find them.
QList<Cell> allMatches(const VocTable &table, SearchPosition &pos, const SearchOptions &opts) {
    QList<Cell> found;
    for (int step = 0; step < 100; ++step) {
        const SearchMatch m = VocSearch_Next(table, pos, opts);
        if (!m.found)
            break;
        found.append(Cell{m.mainRow, m.sub, m.col});
    }
    return found;
}

struct SequenceCase {
    const char *name;
    SearchOptions options;
    QList<Cell> expected;
};

void PrintTo(const SequenceCase &c, std::ostream *out) { *out << c.name; }

class VocSearchSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(VocSearchSequence, StepsThroughTheUnitThenStartsAgainAtTheTop) {
    const SequenceCase &c = GetParam();
    const VocTable table = unit();
    SearchPosition pos;
    EXPECT_EQ(allMatches(table, pos, c.options), c.expected);
    EXPECT_FALSE(pos.started); // the end of the unit was reached
    const SearchMatch again = VocSearch_Next(table, pos, c.options);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(again.found);
    } else {
        ASSERT_TRUE(again.found);
        EXPECT_EQ((Cell{again.mainRow, again.sub, again.col}), c.expected.first());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, VocSearchSequence,
    ::testing::Values(
        // Main cells of a row first, then its sub entries, then the next row.
        SequenceCase{"AnyCaseAllFields", options("house"),
                     {{0, -1, 0}, {0, -1, 3}, {0, 0, 0}, {0, 1, 0}, {2, -1, 0}, {2, 0, 0}, {3, -1, 0}, {3, -1, 3}, {3, 0, 0}, {3, 1, 0}}},
        // A longer word beginning or ending with the text does not count; the word at the
        // very start or end of a field does. Only blanks part words: "house," is not the
        // word "house".
        SequenceCase{"WholeWords", options("house", 0, true),
                     {{0, -1, 0}, {0, -1, 3}, {0, 0, 0}, {2, -1, 0}, {2, 0, 0}, {3, 0, 0}}},
        SequenceCase{"WholeWordsOfTwoWords", options("big house", 0, true), {{0, -1, 3}}},
        SequenceCase{"WholeWordsPartOfAWord", options("hous", 0, true), {}},
        SequenceCase{"MatchCase", options("House", 0, false, true), {{2, -1, 0}, {2, 0, 0}}},
        SequenceCase{"MatchCaseWholeWords", options("house", 0, true, true), {{0, -1, 0}, {0, -1, 3}, {0, 0, 0}, {3, 0, 0}}},
        // Range 2: the meanings of the main and the sub entries, nothing else.
        SequenceCase{"RangeMeaning", options("haus", 2),
                     {{0, -1, 1}, {0, 0, 1}, {0, 1, 1}, {2, -1, 1}, {2, 0, 1}, {3, -1, 1}, {3, 0, 1}}},
        SequenceCase{"RangeForeignWord", options("mouse", 1), {{1, -1, 0}}},
        SequenceCase{"RangePronunciation", options("maus", 3), {{1, -1, 2}}},
        SequenceCase{"RangeAnnotation", options("house", 4), {{0, -1, 3}, {3, -1, 3}}},
        // Blanks around the text do not count; a text of blanks finds nothing.
        SequenceCase{"BlanksAround", options("  Commons  "), {{2, 0, 0}}},
        SequenceCase{"OnlyBlanks", options("   "), {}},
        SequenceCase{"NotInTheUnit", options("tree"), {}}),
    [](const ::testing::TestParamInfo<SequenceCase> &info) { return std::string(info.param.name); });

struct StartCase {
    const char *name;
    SearchPosition start;
    bool found;
    Cell expected;
};

void PrintTo(const StartCase &c, std::ostream *out) { *out << c.name; }

class VocSearchFromPosition : public ::testing::TestWithParam<StartCase> {};

TEST_P(VocSearchFromPosition, FindsTheNextMatchAfterTheLastOne) {
    const StartCase &c = GetParam();
    SearchPosition pos = c.start;
    const SearchMatch m = VocSearch_Next(unit(), pos, options("house"));
    ASSERT_EQ(m.found, c.found);
    if (c.found)
        EXPECT_EQ((Cell{m.mainRow, m.sub, m.col}), c.expected);
    else
        EXPECT_FALSE(pos.started);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, VocSearchFromPosition,
    ::testing::Values(
        StartCase{"NotStartedBeginsAtTheTop", SearchPosition{false, 3, 2, true, 1, 1}, true, {0, -1, 0}},
        StartCase{"SecondColumnOfFirstRow", SearchPosition{true, 0, 1}, true, {0, -1, 3}},
        StartCase{"AfterTheLastColumn", SearchPosition{true, 2, 4}, true, {2, 0, 0}},
        StartCase{"InsideTheSubEntries", SearchPosition{true, 0, 0, true, 1, 0}, true, {0, 1, 0}},
        // Past row 0's sub entries row 1 is passed over: its sub entries are hidden.
        StartCase{"AfterTheLastSubEntryOfARow", SearchPosition{true, 0, 0, true, 1, 1}, true, {2, -1, 0}},
        StartCase{"AfterTheLastMatch", SearchPosition{true, 3, 0, true, 1, 1}, false, {}},
        // A unit that changed since: positions beyond it go on at the next cell there is.
        StartCase{"SubEntryBeyondTheRow", SearchPosition{true, 0, 0, true, 7, 0}, true, {2, -1, 0}},
        StartCase{"RowBeyondTheUnit", SearchPosition{true, 99, 0}, false, {}}),
    [](const ::testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

} // namespace
