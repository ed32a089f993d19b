#include "shared/ui/SharedUi.h"

#include "shared/ui/ErrorDialogPresenter.h"
#include "shared/ui/MessageBoxPresenter.h"

void SharedUi_InstallPresenters() {
    ErrorDialogPresenter::install();
    MessageBoxPresenter::install();
}
