#pragma once

#include "assistant/files/FileHandler.h"

class QWidget;

// Opens the Assistant's file dialog for the word list (load, save under a name, export)
// modally over parent; OK calls actions.
FileDialogResult WordListDialog_Run(const FileDialogRequest &request, FileDialogActions &actions, QWidget *parent);
