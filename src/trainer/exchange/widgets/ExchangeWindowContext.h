#pragma once

#include "shared/settings/FontSetting.h"
#include "trainer/manager/UnitOpening.h"

#include <QString>

#include <array>

// What the exchange windows need of the program: where the learner's data is, the editor
// they read from and load into (through the port, as the unit manager does), the
// learner's fonts and the interface language.
struct ExchangeWindowContext {
    UnitOpeningContext Opening;       // data root, learner, the editor's state
    UnitOpeningPort *Port = nullptr;  // the editor: its table, a new unit, a unit shown
    QString UserDir;                  // the learner's own folder
    std::array<FontSetting, 4> Fonts; // the learner's font slots
    FontSetting DefaultFont;          // the program's standard font
    bool German = false;              // the German language pack is loaded
    int TimeFormatId = 0;             // how dates are shown
    QString ProgramTitle;             // the title of the messages
    QString *SheetProgram = nullptr;  // the spreadsheet program's path (ExcelPath), which
                                      // the spreadsheet import may set
};
