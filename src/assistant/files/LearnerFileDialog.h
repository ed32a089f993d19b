#pragma once

#include "assistant/files/FileHandler.h"

struct Assistant;

// The file dialog as the Assistant's windows open it for the logged-in learner: it starts
// in the folder last used, keeps to the learner's own folder where its purpose asks for
// it, and shows dates in the learner's time format.
FileDialogRequest FileDialog_RequestFor(const Assistant &assistant, int purpose);

// After the dialog closed (by OK or cancel): the folder it showed last is where it starts
// next time, and is kept as the learner's last folder when the learner leaves.
void FileDialog_KeepFolder(Assistant &assistant, const FileDialogResult &result);
