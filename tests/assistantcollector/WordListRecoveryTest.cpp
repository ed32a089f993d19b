// The copy of an unsaved word list kept at the end of a session and offered at the next login.

#include "assistant/collector/WordListRecovery.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

WordList twoWords() {
    return WordList(QList<WordEntry>{WordEntry{QStringLiteral("un"), QStringLiteral("eins"), {}, {}},
                                     WordEntry{QStringLiteral("vache"), QStringLiteral("Kuh"), {}, {}}});
}

} // namespace

TEST(WordListRecovery, EndOfSessionSavesANamedListAndKeepsAnUntitledOne) {
    const QString named = QStringLiteral("/home/bob/words.lxa");
    const struct {
        const char *name;
        WordList list;
        bool changed;
        QString file;
        bool fileExists;
        bool autoSave;
        WordListEndStep step;
    } cases[] = {
        {"nothing changed", twoWords(), false, QString(), false, true, WordListEndStep::Nothing},
        {"untitled and changed", twoWords(), true, QString(), false, true, WordListEndStep::KeepRecovery},
        {"untitled, changed to empty", WordList(), true, QString(), false, true, WordListEndStep::Nothing},
        {"named and changed", twoWords(), true, named, true, true, WordListEndStep::SaveToFile},
        {"named, changed to empty", WordList(), true, named, true, true, WordListEndStep::SaveToFile},
        {"named, but its file is gone", twoWords(), true, named, false, true, WordListEndStep::KeepRecovery},
        {"named, saving on leaving switched off", twoWords(), true, named, true, false, WordListEndStep::KeepRecovery},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordList_EndStep(c.list, c.changed, c.file, c.fileExists, c.autoSave), c.step) << c.name;
}

TEST(WordListRecovery, IsOfferedOnceAfterItWasKept) {
    QTemporaryDir dir;
    const QString userDir = dir.filePath(QStringLiteral("Bob"));
    ASSERT_TRUE(QDir().mkpath(userDir + QStringLiteral("/options")));
    EXPECT_FALSE(WordListRecovery_Offered(userDir));
    EXPECT_EQ(WordListRecovery_Read(userDir).result.status, WordListRecoveryStatus::NotFound);

    ASSERT_EQ(WordListRecovery_Write(userDir, twoWords()).status, WordListRecoveryStatus::Ok);
    EXPECT_TRUE(WordListRecovery_Offered(userDir));
    const WordListRecoveryRead read = WordListRecovery_Read(userDir);
    ASSERT_EQ(read.result.status, WordListRecoveryStatus::Ok);
    EXPECT_EQ(read.list, twoWords());

    EXPECT_EQ(WordListRecovery_Delete(userDir).status, WordListRecoveryStatus::Ok);
    EXPECT_FALSE(WordListRecovery_Offered(userDir));
}

TEST(WordListRecovery, StaysInsideTheLearnersFolder) {
    QTemporaryDir dir;
    const QString userDir = dir.filePath(QStringLiteral("Bob"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(userDir));

    // An options folder that leads elsewhere.
    ASSERT_TRUE(QFile::link(elsewhere, userDir + QStringLiteral("/options")));
    EXPECT_EQ(WordListRecovery_Write(userDir, twoWords()).status, WordListRecoveryStatus::Refused);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    ASSERT_TRUE(QFile::remove(userDir + QStringLiteral("/options")));

    // A copy that is a link to a file elsewhere.
    ASSERT_TRUE(QDir().mkpath(userDir + QStringLiteral("/options")));
    const QString target = elsewhere + QStringLiteral("/words.lxa");
    writeBytes(target, "\"v1.00\"\r\n\"secret<;>x<;><;>\"\r\n");
    ASSERT_TRUE(QFile::link(target, WordListRecovery_Path(userDir)));
    EXPECT_FALSE(WordListRecovery_Offered(userDir));
    EXPECT_EQ(WordListRecovery_Read(userDir).result.status, WordListRecoveryStatus::Refused);
    EXPECT_EQ(WordListRecovery_Write(userDir, twoWords()).status, WordListRecoveryStatus::Refused);
    EXPECT_EQ(WordListRecovery_Delete(userDir).status, WordListRecoveryStatus::Ok);
    EXPECT_TRUE(QFile::exists(target));
}
