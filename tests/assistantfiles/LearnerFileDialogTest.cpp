// The file dialog opened for the logged-in learner starts where that learner left it and
// remembers where it was left.

#include "assistant/files/LearnerFileDialog.h"
#include "assistant/shell/Assistant.h"
#include "shared/settings/MemorySettingsStore.h"

#include <gtest/gtest.h>

TEST(LearnerFileDialog, StartsInTheLearnersLastFolderAndKeepsWhereItWasLeft) {
    MemorySettingsStore store;
    Assistant assistant(store);
    assistant.app.DataRoot = QStringLiteral("/data/Lexitor");
    assistant.app.TimeFormatID = 2;
    AssistantUserSettings anna;
    anna.Name = QStringLiteral("Anna");
    anna.UserDir = QStringLiteral("/data/Lexitor/Anna/");
    assistant.users.append(anna);
    assistant.state.UserNumber = 1;
    assistant.state.CurrentFolder = QStringLiteral("/data/Lexitor/Anna/French/");

    const FileDialogRequest request = FileDialog_RequestFor(assistant, PurposeReminderUnit);
    EXPECT_EQ(request.Purpose, int(PurposeReminderUnit));
    EXPECT_EQ(request.CurrentFolder, QStringLiteral("/data/Lexitor/Anna/French/"));
    EXPECT_EQ(request.UserDir, QStringLiteral("/data/Lexitor/Anna/"));
    EXPECT_EQ(request.DataRoot, QStringLiteral("/data/Lexitor"));
    EXPECT_EQ(request.TimeFormatId, 2);

    FileDialogResult cancelled;
    cancelled.LastFolder = QStringLiteral("/data/Lexitor/Anna/Verbs/");
    FileDialog_KeepFolder(assistant, cancelled);
    EXPECT_EQ(assistant.state.CurrentFolder, QStringLiteral("/data/Lexitor/Anna/Verbs/"));
    FileDialog_KeepFolder(assistant, FileDialogResult{});
    EXPECT_EQ(assistant.state.CurrentFolder, QStringLiteral("/data/Lexitor/Anna/Verbs/"));
}
