#include "assistant/files/LearnerFileDialog.h"

#include "assistant/shell/Assistant.h"

FileDialogRequest FileDialog_RequestFor(const Assistant &assistant, int purpose) {
    FileDialogRequest request;
    request.Purpose = purpose;
    request.CurrentFolder = assistant.state.CurrentFolder;
    if (assistant.isLoggedIn())
        request.UserDir = assistant.currentUser().UserDir;
    request.DataRoot = assistant.app.DataRoot;
    request.TimeFormatId = assistant.app.TimeFormatID;
    return request;
}

void FileDialog_KeepFolder(Assistant &assistant, const FileDialogResult &result) {
    if (!result.LastFolder.isEmpty())
        assistant.state.CurrentFolder = result.LastFolder;
}
