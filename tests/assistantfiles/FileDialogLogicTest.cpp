// The Assistant's file dialog without its window: containment of the learner's folder,
// the listing, the file operations of its toolbar and what OK gives for each purpose.

#include "assistant/files/FileHandler.h"

#include "support/NumberedTexts.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

// Answers the input boxes in turn (cancel when none is left) and keeps what they proposed.
class QueuedAsk : public FileDialogAsk {
public:
    std::optional<QString> askText(const QString &prompt, const QString &, const QString &proposed) override {
        prompts.append(prompt);
        proposals.append(proposed);
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<QString> answers;
    QStringList prompts;
    QStringList proposals;
};

class FileDialogLogic : public ::testing::Test {
protected:
    void SetUp() override {
        installNumberedTexts(2470);
        dataRoot = dir.filePath(QStringLiteral("Lexitor"));
        userDir = dataRoot + QStringLiteral("/Bob");
        QDir().mkpath(userDir + QStringLiteral("/English"));
        QDir().mkpath(dataRoot + QStringLiteral("/bob"));
        QDir().mkpath(dataRoot + QStringLiteral("/bobby"));
        QDir().mkpath(dataRoot + QStringLiteral("/alice/x"));
        outside = dir.filePath(QStringLiteral("outside"));
        QDir().mkpath(outside);
    }

    FileHandler &dialog(int purpose, const QString &start = QString()) {
        FileDialogRequest request;
        request.Purpose = purpose;
        request.CurrentFolder = start.isEmpty() ? userDir : start;
        request.UserDir = userDir;
        request.DataRoot = dataRoot;
        handler.emplace(request, ask);
        handler->open();
        return *handler;
    }

    void select(FileHandler &h, const QString &name) {
        for (int i = 0; i < h.entries().size(); ++i)
            if (h.entries()[i].Name == name) {
                h.fileSelected(i);
                return;
            }
        FAIL() << "not listed: " << qPrintable(name);
    }

    QStringList names(const FileHandler &h) const {
        QStringList result;
        for (const FileListEntry &e : h.entries())
            result.append(e.Name);
        return result;
    }

    QTemporaryDir dir;
    QString dataRoot, userDir, outside;
    QueuedAsk ask;
    RecordedMessages messages;
    RecordedReports reports;
    std::optional<FileHandler> handler;
};

TEST_F(FileDialogLogic, ContainmentOfTheLearnersFolder) {
    QFile::link(outside, userDir + QStringLiteral("/out"));
    const struct {
        QString path;
        bool inside;
    } cases[] = {
        {userDir + QStringLiteral("/English"), true},
        {userDir + QStringLiteral("/new.lxu"), true},
        {userDir, true},
        {userDir + QStringLiteral("/../alice/x"), false},
        {dataRoot + QStringLiteral("/bob"), false},
        {dataRoot + QStringLiteral("/bobby"), false},
        {userDir + QStringLiteral("/out"), false},
        {userDir + QStringLiteral("/out/a.lxu"), false},
        {dataRoot, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileDialog_IsInsideUserDir(c.path, userDir), c.inside) << qPrintable(c.path);
}

TEST_F(FileDialogLogic, ListingTakesThePatternInAnyCaseAndShowsTheDayInTheTimeFormat) {
    const QString folder = userDir + QStringLiteral("/English");
    for (const char *name : {"b.lxa", "a.LXA", ".hidden.lxa", "c.txt", "lxa"})
        writeBytes(folder + u'/' + QString::fromLatin1(name), "x");
    QDir().mkpath(folder + QStringLiteral("/folder.lxa"));
    QFile::link(folder + QStringLiteral("/none"), folder + QStringLiteral("/dangling.lxa"));
    writeBytes(outside + QStringLiteral("/far.lxa"), "x");
    QFile::link(outside + QStringLiteral("/far.lxa"), folder + QStringLiteral("/far.lxa"));
    QFile file(folder + QStringLiteral("/b.lxa"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(9, 30)), QFileDevice::FileModificationTime));
    file.close();

    QList<FileListEntry> all = Files_LoadList(folder, QStringLiteral("*.lxa"), 2);
    QStringList listed;
    for (const FileListEntry &e : all)
        listed.append(e.Name);
    EXPECT_EQ(listed, (QStringList{".hidden.lxa", "a.LXA", "b.lxa", "far.lxa"}));
    EXPECT_EQ(all[2].Date, QStringLiteral("3/5/2026"));
    EXPECT_EQ(Files_LoadList(folder, QStringLiteral("*.lxa"), 0)[2].Date, QStringLiteral("05.03.2026"));

    // Inside the learner's folder only: the link that leads out is not offered.
    all = Files_LoadList(folder, QStringLiteral("*.lxa"), 0, userDir);
    EXPECT_EQ(all.size(), 3);
}

TEST_F(FileDialogLogic, StartFolder) {
    EXPECT_EQ(dialog(PurposeLoadWordList, outside).folder(), outside);
    EXPECT_EQ(dialog(PurposeReminderUnit, outside).folder(), userDir);
    EXPECT_EQ(dialog(PurposeExportUnit, dataRoot + QStringLiteral("/bobby")).folder(), userDir);
    EXPECT_EQ(dialog(PurposeAlarmSound, dir.filePath(QStringLiteral("gone"))).folder(), userDir);
    EXPECT_EQ(dialog(PurposeReminderUnit, userDir + QStringLiteral("/English")).folder(),
              userDir + QStringLiteral("/English"));
}

TEST_F(FileDialogLogic, PurposesFourAndFiveStayInTheLearnersFolder) {
    FileHandler &h = dialog(PurposeReminderUnit);
    EXPECT_FALSE(h.controls().UpEnabled);
    h.up();
    EXPECT_EQ(h.folder(), userDir);

    EXPECT_TRUE(h.folderChosen(userDir + QStringLiteral("/English")));
    EXPECT_FALSE(h.folderChosen(dataRoot + QStringLiteral("/bob")));
    EXPECT_EQ(h.folder(), userDir);
    EXPECT_EQ(messages.texts(), QStringList{T(969) + u'\n' + userDir});
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Error);

    // Any purpose goes up to the root, which has no parent.
    FileHandler &free = dialog(PurposeLoadWordList);
    free.up();
    EXPECT_EQ(free.folder(), dataRoot);
    free.folderChosen(QStringLiteral("/"));
    EXPECT_FALSE(free.controls().UpEnabled);
    free.up();
    EXPECT_EQ(free.folder(), QStringLiteral("/"));
}

TEST_F(FileDialogLogic, BackWalksTheHistoryToTheStartFolder) {
    FileHandler &h = dialog(PurposeLoadWordList);
    EXPECT_FALSE(h.controls().BackEnabled);
    h.folderChosen(userDir + QStringLiteral("/English"));
    h.folderChosen(userDir + QStringLiteral("/English")); // the same folder again: not a new step
    h.up();
    EXPECT_EQ(h.history().size(), 3);
    EXPECT_TRUE(h.controls().BackEnabled);
    h.back();
    EXPECT_EQ(h.folder(), userDir + QStringLiteral("/English"));
    h.back();
    h.back();
    EXPECT_EQ(h.folder(), userDir);
    EXPECT_FALSE(h.controls().BackEnabled);
}

TEST_F(FileDialogLogic, RenameKeepsTheExtension) {
    const struct {
        QString typed;
        QString result;
    } cases[] = {
        {QStringLiteral("list"), QStringLiteral("list.lxa")},
        {QStringLiteral("LIST.LXA"), QStringLiteral("LIST.LXA")},
        {QStringLiteral("list.txt"), QStringLiteral("list.txt.lxa")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileRename_Name(QStringLiteral("old.lxa"), c.typed), c.result) << qPrintable(c.typed);

    writeBytes(userDir + QStringLiteral("/old.lxa"), "words");
    FileHandler &h = dialog(PurposeLoadWordList);
    select(h, QStringLiteral("old.lxa"));
    ask.answers = {QStringLiteral("list")};
    h.renameFile();
    EXPECT_EQ(names(h), QStringList{"list.lxa"});
    EXPECT_EQ(readBytes(userDir + QStringLiteral("/list.lxa")), "words");
}

TEST_F(FileDialogLogic, RenameRefusesAnExistingNameAndAsksAgainAfterAnInvalidOne) {
    writeBytes(userDir + QStringLiteral("/old.lxa"), "old");
    writeBytes(userDir + QStringLiteral("/taken.lxa"), "taken");
    QFile::setPermissions(userDir + QStringLiteral("/old.lxa"), QFile::ReadOwner);
    FileHandler &h = dialog(PurposeLoadWordList);
    select(h, QStringLiteral("old.lxa"));
    ask.answers = {QStringLiteral("a:b"), QStringLiteral("taken")};
    h.renameFile();
    EXPECT_EQ(messages.texts(), (QStringList{T(12), T(974) + QStringLiteral("\ntaken.lxa")}));
    EXPECT_EQ(ask.proposals, (QStringList{QString(), QStringLiteral("a:b")}));
    EXPECT_EQ(readBytes(userDir + QStringLiteral("/taken.lxa")), "taken");
    // Nothing changed, not even the old file's write protection.
    EXPECT_EQ(QFile::permissions(userDir + QStringLiteral("/old.lxa")) & QFile::WriteOwner, 0);
}

TEST_F(FileDialogLogic, CutAndPaste) {
    writeBytes(userDir + QStringLiteral("/a.lxa"), "a");
    FileHandler &h = dialog(PurposeLoadWordList);
    select(h, QStringLiteral("a.lxa"));
    h.cutFile();
    EXPECT_TRUE(h.entries().isEmpty());
    EXPECT_TRUE(h.controls().PasteEnabled);

    h.paste(); // the same folder: nothing happens
    EXPECT_EQ(names(h), QStringList{"a.lxa"});
    EXPECT_TRUE(messages.messages.isEmpty());

    h.folderChosen(userDir + QStringLiteral("/English"));
    h.paste();
    EXPECT_EQ(names(h), QStringList{"a.lxa"});
    EXPECT_FALSE(QFile::exists(userDir + QStringLiteral("/a.lxa")));
    EXPECT_FALSE(h.controls().PasteEnabled);
    EXPECT_EQ(h.fileClipboard().Operation, FileClipOperation::None);
}

TEST_F(FileDialogLogic, CopyPastedTwiceAsksTheSecondTime) {
    writeBytes(userDir + QStringLiteral("/a.lxa"), "a");
    FileHandler &h = dialog(PurposeLoadWordList);
    select(h, QStringLiteral("a.lxa"));
    h.copyFile();
    h.folderChosen(userDir + QStringLiteral("/English"));
    h.paste();
    EXPECT_TRUE(messages.messages.isEmpty());
    writeBytes(userDir + QStringLiteral("/a.lxa"), "newer");
    messages.answers = {MessageAnswer::No};
    h.paste();
    ASSERT_EQ(messages.texts(), QStringList{T(970) + QStringLiteral("\na.lxa")});
    EXPECT_EQ(readBytes(userDir + QStringLiteral("/English/a.lxa")), "a");
    h.paste(); // Yes this time
    EXPECT_EQ(readBytes(userDir + QStringLiteral("/English/a.lxa")), "newer");
    EXPECT_TRUE(h.controls().PasteEnabled); // a copy stays in the clipboard
}

TEST_F(FileDialogLogic, MoveReplacesAProtectedTargetInOneStep) {
    writeBytes(userDir + QStringLiteral("/a.lxa"), "source");
    writeBytes(userDir + QStringLiteral("/English/a.lxa"), "target");
    QFile::setPermissions(userDir + QStringLiteral("/English/a.lxa"), QFile::ReadOwner);
    FileHandler &h = dialog(PurposeLoadWordList);
    select(h, QStringLiteral("a.lxa"));
    h.cutFile();
    h.folderChosen(userDir + QStringLiteral("/English"));
    h.paste();
    EXPECT_EQ(readBytes(userDir + QStringLiteral("/English/a.lxa")), "source");
    EXPECT_FALSE(QFile::exists(userDir + QStringLiteral("/a.lxa")));
    EXPECT_TRUE(reports.records.isEmpty());
}

TEST_F(FileDialogLogic, DeleteAsksAndClearsTheClipboard) {
    writeBytes(userDir + QStringLiteral("/a.lxa"), "a");
    QFile::setPermissions(userDir + QStringLiteral("/a.lxa"), QFile::ReadOwner);
    FileHandler &h = dialog(PurposeLoadWordList);
    select(h, QStringLiteral("a.lxa"));
    h.copyFile();
    messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    h.deleteFile();
    EXPECT_EQ(names(h), QStringList{"a.lxa"});
    select(h, QStringLiteral("a.lxa"));
    h.deleteFile();
    EXPECT_EQ(messages.texts(), (QStringList{T(976) + QStringLiteral("\na.lxa"), T(976) + QStringLiteral("\na.lxa")}));
    EXPECT_TRUE(h.entries().isEmpty());
    EXPECT_FALSE(h.controls().PasteEnabled);
    EXPECT_EQ(h.fileClipboard().Operation, FileClipOperation::None);
}

TEST_F(FileDialogLogic, NewFolder) {
    FileHandler &h = dialog(PurposeReminderUnit);
    ask.answers = {QStringLiteral(".."), QStringLiteral("English"), QStringLiteral("  "), QStringLiteral("French")};
    h.createFolder();
    h.createFolder();
    h.createFolder();
    EXPECT_EQ(h.folder(), userDir);
    EXPECT_EQ(messages.texts(), (QStringList{T(12), T(981) + QStringLiteral("\nEnglish")}));
    h.createFolder();
    EXPECT_EQ(h.folder(), userDir + QStringLiteral("/French"));
    EXPECT_TRUE(QFileInfo(userDir + QStringLiteral("/French")).isDir());
    EXPECT_EQ(ask.proposals.first(), T(980));
}

TEST_F(FileDialogLogic, OnlyUnknownNeedsTheCompanionFile) {
    writeBytes(userDir + QStringLiteral("/with.lxu"), "u");
    writeBytes(userDir + QStringLiteral("/with.lx1"), "u");
    writeBytes(userDir + QStringLiteral("/without.lxu"), "u");
    FileHandler &h = dialog(PurposeReminderUnit);
    select(h, QStringLiteral("with.lxu"));
    EXPECT_TRUE(h.controls().OnlyUnknownEnabled);
    h.onlyUnknownToggled(true);
    select(h, QStringLiteral("without.lxu"));
    EXPECT_FALSE(h.controls().OnlyUnknownEnabled);
    EXPECT_FALSE(h.controls().OnlyUnknownChecked);
    h.onlyUnknownToggled(true);
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h.result().Path, userDir + QStringLiteral("/without.lxu"));
    EXPECT_FALSE(h.result().OnlyUnknown);

    select(h, QStringLiteral("with.lxu"));
    h.onlyUnknownToggled(true);
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h.result().Path, userDir + QStringLiteral("/with.lxu*"));
    EXPECT_TRUE(h.result().OnlyUnknown);
    EXPECT_EQ(h.result().LastFolder, userDir);
}

class RecordedActions : public FileDialogActions {
public:
    bool wordList_Save(const QString &path) override {
        calls.append(path);
        return succeed;
    }
    bool wordList_Export(const QString &path, const QString &description, const QString &notes) override {
        calls.append(path + u'|' + description + u'|' + notes);
        return succeed;
    }
    QStringList calls;
    bool succeed = true;
};

TEST_F(FileDialogLogic, OkByPurpose) {
    FileHandler &sound = dialog(PurposeAlarmSound);
    writeBytes(userDir + QStringLiteral("/ring.wav"), "RIFF");
    sound.Files_LoadList();
    select(sound, QStringLiteral("ring.wav"));
    QFile::remove(userDir + QStringLiteral("/ring.wav"));
    EXPECT_FALSE(sound.ok());
    EXPECT_EQ(messages.texts(), QStringList{T(987)});

    RecordedActions actions;
    FileDialogRequest request;
    request.Purpose = PurposeSaveWordList;
    request.CurrentFolder = userDir;
    request.UserDir = userDir;
    FileHandler save(request, ask, &actions);
    save.open();
    save.fileNameEdited(QStringLiteral("a?b"));
    EXPECT_FALSE(save.ok());
    save.fileNameEdited(QStringLiteral("words"));
    actions.succeed = false;
    EXPECT_FALSE(save.ok()); // the word list was not saved: the dialog stays
    actions.succeed = true;
    EXPECT_TRUE(save.ok());
    EXPECT_EQ(actions.calls, (QStringList{userDir + QStringLiteral("/words"), userDir + QStringLiteral("/words")}));
    EXPECT_EQ(messages.texts().last(), T(12));

    request.Purpose = PurposeExportUnit;
    FileHandler exporting(request, ask, &actions);
    exporting.open();
    exporting.fileNameEdited(QStringLiteral("unit"));
    EXPECT_TRUE(exporting.ok(QStringLiteral("say \"hi\""), QStringLiteral("one\r\ntwo\nthree\"")));
    EXPECT_EQ(actions.calls.last(), userDir + QStringLiteral("/unit|say 'hi'|one#two#three'"));
    EXPECT_EQ(exporting.result().Notes, QStringLiteral("one#two#three'"));
}

TEST_F(FileDialogLogic, ExportTextsAreCutToTheirLimits) {
    const FileDialogExportTexts texts = FileDialog_ExportTexts(QString(150, u'd'), QString(999, u'n') + "\r\nxyz");
    EXPECT_EQ(texts.Description.size(), 100);
    EXPECT_EQ(texts.Notes, QString(999, u'n') + u'#');
}

} // namespace
