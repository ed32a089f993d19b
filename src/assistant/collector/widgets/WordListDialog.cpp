#include "assistant/collector/widgets/WordListDialog.h"

#include "assistant/files/widgets/frmFileHandler.h"

FileDialogResult WordListDialog_Run(const FileDialogRequest &request, FileDialogActions &actions, QWidget *parent) {
    return Assistant::FileDialog_Run(request, &actions, parent);
}
