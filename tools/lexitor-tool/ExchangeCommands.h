#pragma once

#include <QString>

// lexitor-tool's commands for the exchange: the same code as the trainer's windows, for
// scripting and checking. Each prints what it wrote on standard output and returns the
// exit status (0 written, 1 a file that cannot be read or written, 2 bad arguments);
// reports of problems go to standard error. An existing OUT is replaced.
//
//   export html UNIT OUT [--lang de|en] [--title T] [--hints H] [--user NAME]
//               [--font FAMILY --size N --color #RRGGBB]
//                  the unit as a web page (OUT gets ".htm" unless it ends so), from the
//                  template of the language (en when not given); the title and the
//                  hints are the unit's description and introduction unless given; the
//                  three font options go together, without them the program's fonts
//   import sheet SOURCE OUT.lxu [--sheet NAME] [--columns F,N,P,A] [--rows FIRST-LAST]
//                  a CSV, TSV, xlsx or ods file as a unit of main entries, as the
//                  spreadsheet import puts them into the editor; the first sheet unless
//                  named, columns 1,2,3,4 (0: not present), every row up to the last one
//                  that holds something unless given
//   print UNIT OUT.pdf [--landscape] [--pronunciation] [--annotation] [--per-page N]
//               [--native-first] [--margin POINTS] [--no-user-fonts] [--test-sheet]
//                  the unit as the print dialog prints it into a PDF file; the
//                  pronunciation and the annotation are printed in landscape only

// True when the program's arguments name one of these commands. They run with an
// application of their own (printing needs fonts), so main() hands them over before it
// makes its own.
bool ExchangeCommands_Wanted(int argc, char **argv);
int ExchangeCommands_Main(int argc, char **argv);

