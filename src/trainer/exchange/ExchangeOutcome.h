#pragma once

#include <QString>

#include <functional>

// What came of writing a file out of the editor or into the learner's folder: the page
// export, the unit export and the copy of a sample unit. The dialogs tell the learner by it.

enum class ExchangeOutcome {
    Written,     // the file was written
    InvalidName, // the name cannot be a file name (text 15); nothing written
    Declined,    // the learner kept the existing file; nothing written
    Refused,     // the place is not allowed (a unit export into the learners' data: text 514)
    Failed,      // reading or writing failed; reported, an existing file is as it was
};

struct ExchangeResult {
    ExchangeOutcome Outcome = ExchangeOutcome::Failed;
    QString Path;  // the file written or meant
    QString Error; // English, for a failure
};

// Asked before an existing file is replaced (the web page: texts 515 and 516 with the file
// name; a sample unit: texts 649 and 650 with its path relative to the data root): true to
// replace it.
using ConfirmReplace = std::function<bool(const QString &path)>;

