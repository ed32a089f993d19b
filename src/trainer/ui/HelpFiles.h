#pragma once

#include <QString>

// The local help documents of the program folder: the questions and answers and the
// manual, in German or English by the language pack.
enum class HelpDocument { Questions, Manual };

// The path of the document in programDir (which ends with "/").
QString HelpFile_Path(const QString &programDir, HelpDocument document, bool germanPack);
// The document is installed: for the manual, its marker file is there as well.
bool HelpFile_Installed(const QString &programDir, HelpDocument document, bool germanPack);
