#pragma once

// What the unit manager is opened for (UnitLoadMode): it says where a unit that is opened
// goes (the editor, the test list, the learning page) or that a unit is saved or imported.
// The session keeps the mode; the study start sets it while a study window runs.
enum UnitLoadModeValue : int {
    LoadModeImport = 0,
    LoadModeSave = 1,
    LoadModeEditor = 2,
    LoadModeTestList = 3,
    LoadModeLearning = 4,
};
