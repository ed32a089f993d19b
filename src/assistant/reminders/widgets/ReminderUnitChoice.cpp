#include "assistant/reminders/widgets/ReminderUnitChoice.h"

#include "assistant/files/widgets/frmFileHandler.h"

// Kept apart from the windows that know the Assistant's record: the file dialog's
// namespace bears the same name.
FileDialogResult ReminderUnit_RunFileDialog(const FileDialogRequest &request, QWidget *parent) {
    return Assistant::FileDialog_Run(request, nullptr, parent);
}
