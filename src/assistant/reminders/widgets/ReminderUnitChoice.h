#pragma once

#include "assistant/files/FileHandler.h"

#include <functional>

class QWidget;

// How the unit dialog of a reminder task opens the Assistant's file dialog (purpose 4):
// the program's own dialog, or a stand-in a test gives.
using ReminderUnitDialog = std::function<FileDialogResult(const FileDialogRequest &request, QWidget *parent)>;
