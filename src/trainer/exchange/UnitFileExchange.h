#pragma once

#include "trainer/exchange/ExchangeOutcome.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/units/VocTable.h"

#include <QString>

// Unit files to and from any folder: a unit read from anywhere becomes the editor's new,
// unsaved unit; the editor's unit is written as a unit file to a folder outside the
// learners' data (where it is handed on, never learnt from).

// The unit file of a folder and a name box text: folder + "/" + name + ".lxu", a trailing
// ".lxu" of the name (any letter case) removed first.
QString Exchange_UnitPath(const QString &folder, const QString &nameText);

// Reads the unit at path (a file anywhere, or a resource) as an import (UnitLoadMode 0).
// Only when it was read whole does the editor start anew and show it, with the file's
// description and introduction, today as its creation date, no file name and not
// modified; after a failure (told or reported by the load) the editor keeps its unit.
// True on success.
bool Exchange_ImportUnitToEditor(const QString &path, const UnitOpeningContext &context, UnitOpeningPort &port);

// A unit file handed to the program from outside (a file manager opens it with the
// trainer): a unit inside the learner's own folder is opened for the editor as the unit
// manager opens it (Files_LoadUnitForEditor: it keeps its file name and joins the recent
// files); a unit anywhere else, or reached through a link that leads out of the learner's
// folder, comes in as an import (Exchange_ImportUnitToEditor). True when the editor shows it.
bool Exchange_OpenUnitFile(const QString &path, const UnitOpeningContext &context, UnitOpeningPort &port);

// Import_BeginProcess without its dialog: the unit folder/name.lxu into the editor, as
// Exchange_ImportUnitToEditor.
bool Import_BeginProcess(const QString &folder, const QString &nameText, const UnitOpeningContext &context,
                         UnitOpeningPort &port);

// True when a unit may be exported into folder: it is neither the data root nor inside it,
// compared as canonical paths (links resolved) component by component, so a link that
// leads into the data root is refused as well.
bool Export_FolderAllowed(const QString &folder, const QString &dataRoot);

// Export_BeginProcess without its dialog: writes table with info (the editor's header
// with the description and introduction of the dialog's boxes) to folder/name.lxu.
// Refused inside the data root (text 514); an invalid name is not written (text 15); an
// existing file is replaced only when confirmReplace says so (texts 561 and 562), and
// never through a link. The editor's state is not touched. A failed write is reported and
// leaves an existing file as it was.
ExchangeResult Export_BeginProcess(const QString &folder, const QString &nameText, const VocTable &table,
                                   const UnitInfo &info, const QString &dataRoot,
                                   const ConfirmReplace &confirmReplace);
