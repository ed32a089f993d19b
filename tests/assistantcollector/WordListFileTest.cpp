// The word list file: its bytes, reading what other hands wrote, damaged files, saving.

#include "assistant/collector/WordListFile.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char *name) { return QStringLiteral(LEXITOR_TEST_FIXTURES "/") + name; }

WordEntry entry(const QString &foreign, const QString &native, const QString &pronunciation = {},
                const QString &annotation = {}) {
    return WordEntry{foreign, native, pronunciation, annotation};
}

WordList golden() {
    return WordList(QList<WordEntry>{
        entry(QStringLiteral("café"), QStringLiteral("Kaffee"), QStringLiteral("ka'fe"), QStringLiteral("m.")),
        entry(QStringLiteral("vache"), QStringLiteral("Kuh")),
        entry(QString(), QStringLiteral("ohne Wort")),
        entry(QStringLiteral("straße"), QStringLiteral("Straße"), QString(), QStringLiteral("(f.) Straße")),
    });
}

} // namespace

TEST(WordListFile, GoldenFilesRoundTripByteForByte) {
    const struct {
        const char *file;
        WordList list;
    } cases[] = {{"golden.lxa", golden()}, {"empty.lxa", WordList()}};
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const WordListLoadResult loaded = File_LoadLXA(fixture(c.file));
        ASSERT_EQ(loaded.status, WordListLoadStatus::Ok) << c.file << qPrintable(loaded.message);
        EXPECT_EQ(loaded.list, c.list) << c.file;

        const QString out = dir.filePath(QString::fromLatin1(c.file));
        const WordListSaveResult saved = File_SaveLXA(out, c.list, false);
        ASSERT_EQ(saved.status, WordListSaveStatus::Ok) << qPrintable(saved.message);
        EXPECT_EQ(readBytes(out), readBytes(fixture(c.file))) << c.file;
    }
}

TEST(WordListFile, ReadsLinesOtherProgramsWrote) {
    const struct {
        const char *name;
        QStringList lines;
        QList<WordEntry> entries;
    } cases[] = {
        {"a word beginning with v after the version line", {"\"v1.00\"", "\"vite<;>schnell<;><;>\"", "\"v2.00<;>x<;><;>\""},
         {entry("vite", "schnell"), entry("v2.00", "x")}},
        {"no version line", {"\"vite<;>schnell<;><;>\""}, {entry("vite", "schnell")}},
        {"one or two separators leave the rest empty", {"\"v1.00\"", "\"un<;>eins\"", "\"deux<;>zwei<;>dø\""},
         {entry("un", "eins"), entry("deux", "zwei", "dø")}},
        {"text after a fourth separator is ignored", {"\"un<;>eins<;>ɛ̃<;>Zahl<;>Rest\""},
         {entry("un", "eins", "ɛ̃", "Zahl")}},
        {"an empty line is an empty slot", {"\"v1.00\"", "", "\"un<;>eins<;><;>\""}, {entry({}, {}), entry("un", "eins")}},
        {"only the version line", {"\"v1.00\""}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WordListFile_Parse(c.lines), WordList(c.entries)) << c.name;
}

TEST(WordListFile, ReadsLineFeedsAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lf.lxa"));
    writeBytes(path, "\"v1.00\"\n\"caf\xe9<;>Kaffee<;><;>\"\n");
    const WordListLoadResult loaded = File_LoadLXA(path);
    ASSERT_EQ(loaded.status, WordListLoadStatus::Ok);
    EXPECT_EQ(loaded.list, WordList(QList<WordEntry>{entry(QStringLiteral("café"), QStringLiteral("Kaffee"))}));
}

TEST(WordListFile, AFileThatCannotBeReadGivesTheEmptyList) {
    QTemporaryDir dir;
    const struct {
        const char *name;
        QString path;
        WordListLoadStatus status;
    } cases[] = {
        {"a byte Windows-1252 leaves undefined", fixture("damaged.lxa"), WordListLoadStatus::Failed},
        {"a folder", dir.path(), WordListLoadStatus::Failed},
        {"no file", dir.filePath(QStringLiteral("none.lxa")), WordListLoadStatus::NotFound},
    };
    for (const auto &c : cases) {
        const WordListLoadResult loaded = File_LoadLXA(c.path);
        EXPECT_EQ(loaded.status, c.status) << c.name;
        EXPECT_TRUE(loaded.list.isEmpty()) << c.name;
        EXPECT_FALSE(loaded.message.isEmpty()) << c.name;
    }
    EXPECT_EQ(WordListLoad_ReportMessage(QStringLiteral("/a/b.lxa")), QStringLiteral("File \"/a/b.lxa\"could not be opened!"));
}

// Every line is an entry, an empty one too: a file of more lines than a list may hold is
// refused, and its lines behind the limit are never read.
TEST(WordListFile, AFileOfMoreEntriesThanAListHoldsIsRefused) {
    QTemporaryDir dir;
    const QByteArray version = "\"v1.00\"\r\n";
    const QByteArray word = "\"un<;>eins<;><;>\"\r\n";
    const struct {
        const char *name;
        QByteArray bytes;
        WordListLoadStatus status;
    } cases[] = {
        {"as many as a list holds", version + word.repeated(kWordListMaxEntries), WordListLoadStatus::Ok},
        {"one more", version + word.repeated(kWordListMaxEntries + 1), WordListLoadStatus::TooLarge},
        {"one more without a version line", word.repeated(kWordListMaxEntries + 1), WordListLoadStatus::TooLarge},
        {"a million empty lines", version + QByteArray("\r\n").repeated(1000000), WordListLoadStatus::TooLarge},
        {"empty lines, then bytes that are no text",
         QByteArray("\r\n").repeated(kWordListMaxEntries + 2) + "\x81\r\n", WordListLoadStatus::TooLarge},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("big.lxa"));
        writeBytes(path, c.bytes);
        const WordListLoadResult loaded = File_LoadLXA(path);
        EXPECT_EQ(loaded.status, c.status) << c.name;
        EXPECT_EQ(loaded.list.slotCount(), c.status == WordListLoadStatus::Ok ? kWordListMaxEntries : 1) << c.name;
    }
}

TEST(WordListFile, SavingAddsTheExtensionAndAsksBeforeReplacing) {
    QTemporaryDir dir;
    EXPECT_EQ(WordListFile_WithExtension(QStringLiteral("X.LXA")), QStringLiteral("X.LXA"));
    const WordListSaveResult first = File_SaveLXA(dir.filePath(QStringLiteral("words")), golden(), false);
    ASSERT_EQ(first.status, WordListSaveStatus::Ok);
    EXPECT_EQ(first.path, dir.filePath(QStringLiteral("words.lxa")));

    const QByteArray before = readBytes(first.path);
    EXPECT_EQ(File_SaveLXA(first.path, WordList(), false).status, WordListSaveStatus::Exists);
    EXPECT_EQ(readBytes(first.path), before);

    QFile::setPermissions(first.path, QFileDevice::ReadOwner);
    EXPECT_EQ(File_SaveLXA(first.path, WordList(), true).status, WordListSaveStatus::Ok);
    EXPECT_EQ(readBytes(first.path), readBytes(fixture("empty.lxa")));
}

TEST(WordListFile, AFailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.lxa"));
    writeBytes(path, "old");
    WordList list(QList<WordEntry>{entry(QStringLiteral("un"), QStringLiteral("eins")),
                                   entry(QStringLiteral("город"), QStringLiteral("Stadt"))});
    const WordListSaveResult unencodable = File_SaveLXA(path, list, true);
    EXPECT_EQ(unencodable.status, WordListSaveStatus::Unencodable);
    EXPECT_EQ(unencodable.failedSlot, 1);

    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.lxa"));
    writeBytes(elsewhere, "other");
    const QString link = dir.filePath(QStringLiteral("link.lxa"));
    ASSERT_TRUE(QFile::link(elsewhere, link));
    EXPECT_EQ(File_SaveLXA(link, golden(), true).status, WordListSaveStatus::Failed);

    EXPECT_EQ(readBytes(path), QByteArray("old"));
    EXPECT_EQ(readBytes(elsewhere), QByteArray("other"));
}
