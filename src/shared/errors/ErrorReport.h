#pragma once

#include <QString>

// The central report of failures that have no local reaction: a record is appended to
// the error log "errors.txt" in the error folder and the error dialog is shown, from
// which the user continues or quits. A fatal report (ending) offers only to quit.
//
// message:   what went wrong, a fixed English text (may be empty)
// procedure: the reporting procedure's name, followed by "()" or its arguments
// detail:    "Error #" + number + ": " + description, or the values involved (may be empty)
//
// Returns only when the user chose to continue; quitting ends the program at once,
// without saving settings. Logic code calls this without knowing about windows: the
// program installs the presenter that shows the dialog (see ErrorReporter.h).
void Error_Report(const QString &message, const QString &procedure, const QString &detail,
                  bool ending);
