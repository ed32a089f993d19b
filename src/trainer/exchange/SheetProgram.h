#pragma once

#include <QString>
#include <QStringList>

// The spreadsheet program the import window's start button opens a file with: the search
// for the usual programs, and their start.

// The program file names looked for in the folders of PATH.
QStringList SheetProgram_Names();

// The usual places of those programs outside PATH (office suites in /opt, snap and
// flatpak exports, the user's own flatpak exports below home). A "*" in a folder's name
// stands for any text (versioned folders such as /opt/libreoffice7.6).
QStringList SheetProgram_InstallPlaces(const QString &home);

// The program files found: first each name in each folder of pathVariable (":"-separated,
// in its order), then each install place. Only executable files count; a file reached
// again through a link (libreoffice and soffice often are one) is listed once, by the
// first name it was found under. Folders are only listed, never walked.
QStringList SheetProgram_Search(const QString &pathVariable, const QStringList &installPlaces);

// The search over this system's PATH and the install places of the user's home.
QStringList SheetProgram_SearchSystem();

// True when path names an existing executable file (not a folder).
bool SheetProgram_IsProgramFile(const QString &path);

// Starts the program file with the arguments as they are (no shell reads them); it runs
// on after this program ends. False when it is no program file or could not be started.
bool SheetProgram_Start(const QString &program, const QStringList &arguments);
