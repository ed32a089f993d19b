#include "shared/ui/ErrorDialogPresenter.h"

#include "shared/ui/frmError.h"

#include <QApplication>

#include <cstdio>

ErrorChoice ErrorDialogPresenter::presentError(const QString &record, bool ending) {
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr) {
        // No window system (a tool that installed the presenter too early): the record is
        // still seen.
        std::fprintf(stderr, "%s\n\n", record.toLocal8Bit().constData());
        return ending ? ErrorChoice::Quit : ErrorChoice::Continue;
    }
    frmError dialog;
    dialog.setRecord(record, ending);
    return dialog.run();
}

void ErrorDialogPresenter::install() {
    static ErrorDialogPresenter presenter;
    ErrorReport_SetPresenter(&presenter);
}
