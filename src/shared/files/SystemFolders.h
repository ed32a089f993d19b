#pragma once

#include <QString>

// Folders the system names for the user.
enum class SpecialFolder {
    Documents = 5, // the user's documents folder
};

// The folder's path without a trailing separator (the folder need not exist yet). Empty
// text when the system gives no such folder; that is reported (not fatal).
QString GetSpecialFolder(SpecialFolder folder);
