#pragma once

#include "trainer/units/VocTable.h"

#include <QString>

// Finding a text in a unit step by step, as the search window does. Each step goes on
// from the cell after the last match: through the four cells of a main entry, then
// through its sub entries, then on to the next main entry. The sub entries of a main
// entry are searched only when its first sub entry has a foreign word. At the end of the
// unit the search ends, and the next step starts again at the first cell.

// What to look for.
struct SearchOptions {
    QString text;            // blanks around it do not count
    int range = 0;           // 0 all four fields, 1 to 4 only that field (column range - 1)
    bool wholeWords = false; // the text must stand between blanks or at a field's ends
    bool matchCase = false;  // otherwise "House" and "house" are the same
};

// Where the next step goes on: the main entry, the column in it, and, once its own cells
// are done, the sub entry and the column in that (all from 0).
struct SearchPosition {
    bool started = false; // false: the next step starts at the first cell of the unit
    int mainRow = 0;
    int mainCol = 0;
    bool inSubs = false;
    int sub = 0;
    int subCol = 0;
};

// A cell found: a main entry's cell (sub -1) or a cell of one of its sub entries.
struct SearchMatch {
    bool found = false;
    int mainRow = 0;
    int sub = -1;
    int col = 0;
};

// The next cell of table at or after position that holds the text. A match moves the
// position to the cell after it; the end of the unit resets the position (not started)
// and returns no match. A position beyond the table (a unit that has changed since) goes
// on at the next cell that exists. An empty text finds nothing.
SearchMatch VocSearch_Next(const VocTable &table, SearchPosition &position, const SearchOptions &options);
