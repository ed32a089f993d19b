#pragma once

#include "shared/errors/ErrorReport.h"

// Shows error reports in the error dialog (frmError).
class ErrorDialogPresenter : public ErrorPresenter {
public:
    ErrorChoice presentError(const QString &record, bool ending) override;

    // Installs one program-wide instance as the presenter of Error_Report.
    static void install();
};
