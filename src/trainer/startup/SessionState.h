#pragma once

#include "trainer/study/LearningRecords.h"
#include "trainer/study/StudyOptions.h"
#include "trainer/units/UnitLoadMode.h"
#include "trainer/units/VocTable.h"

#include <QString>

// The unit open in the editor.
struct EditorState {
    int ActiveList = 0;  // 0 the main list, 1 the sub list
    QString FileName;    // stored form, relative to the data root; empty for an unsaved unit
    UnitInfo Info;
    bool Modified = false;
    bool UnitShown = false; // the editor shows a unit (its lists are on the page)
};

// Pages of the main window (CurrentPage).
enum Page : int {
    PageNone = 0,     // right after login
    PageEditor = 1,
    PageLearning = 2,
    PageTest = 3,
    PageSettings = 4,
    PageInfo = 5,
    PageHomePage = 6, // opens the maker's home page, shows no page
    PageLogOut = 7,   // ends the session
    PageClosed = 8,   // a page's "x" button: all pages closed
};

// The one record of the running session, shared by every part of the trainer. Later
// parts (study options, learning records) add their members here.
struct SessionState {
    int CurrentUser = 0; // slot of the logged-in user, 0 while nobody is logged in
    int CurrentPage = PageNone;
    EditorState Editor;
    int UnitLoadMode = LoadModeImport;
    // The unit manager shows its properties area (kept from one opening to the next
    // during a session; every login starts without it).
    bool FileDialogDetails = false;

    // Study: the unit now learnt or tested, the options of the session (Study_GetSettings),
    // the units of the test page's series and the unit chosen on the learning page.
    StudyUnit StudiedUnit;
    StudySettings Study;
    TestUnitList TestUnits;
    LearnUnit LearnUnitChoice;

    // Learning records of the logged-in user with their file: loaded at login
    // (Records.load with the user's options folder), reset at logout, saved by every
    // change (results, upkeep of the unit manager's file operations).
    LearningRecordsStore Records;
};
