#pragma once

#include <QStringList>

// lexitor-tool's command for auto-insert's clipboard filter; it prints one JSON object on
// standard output and returns the exit status (0 fine, 2 bad arguments).
//
//   clip accept TEXT [--phrases] [--max-length N] [--min-length N] [--max-words N]
//                    [--ignore-newlines] [--ignore-figures] [--ignore-urls]
//       whether auto-insert takes TEXT (the clipboard's text, untrimmed) with these
//       filters, and what the foreign-word field then receives; a limit or filter left
//       out is off.

// True when args (without the program name) are this command; status is then the
// command's exit status.
bool ClipCommands_Run(const QStringList &args, int &status);
