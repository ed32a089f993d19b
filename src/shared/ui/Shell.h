#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opening web addresses and documents with the program the desktop associates with them.
// Only http, https and mailto addresses and existing regular local files with a document
// extension (.htm, .html, .pdf, .txt) are opened, never through a shell: a program file,
// a desktop entry or a script handed over by mistake (or planted under a document's name)
// is refused rather than run.

// The address the target is opened at: the web address, or the file URL of the document
// (a local path or a "file://" address, resolved through links). An empty URL when the
// target must not be opened.
QUrl Shell_TargetUrl(const QString &target);

// Opens the target; false (and a report) when it is refused or the desktop cannot open it.
// Before opening, the "before open" action runs (the main window minimises itself there).
bool Shell_Open(const QString &target);

// Opens one of the maker's web pages: 0 home page (also any number not listed),
// 1 language packs, 2 German vocabulary archive, 3 English archive.
void Web_OpenPage(int page);

// What hands an allowed address to the desktop; empty: QDesktopServices::openUrl. Tests
// install a recording opener so that nothing is really opened.
using ShellOpener = std::function<bool(const QUrl &)>;
void Shell_SetOpener(ShellOpener opener);

// Runs before an allowed target is opened; empty: nothing.
void Shell_SetBeforeOpen(std::function<void()> action);
