// The word list in memory and the rules for storing and deleting its entries.

#include "assistant/collector/WordList.h"

#include <gtest/gtest.h>

namespace {

WordEntry entry(const char *foreign, const char *native, const char *pronunciation = "", const char *annotation = "") {
    return WordEntry{QString::fromUtf8(foreign), QString::fromUtf8(native), QString::fromUtf8(pronunciation),
                     QString::fromUtf8(annotation)};
}

} // namespace

TEST(WordList, EmptyListIsOneEmptySlot) {
    WordList list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.slotCount(), 1);
    EXPECT_EQ(list.countShown(), 0);
    EXPECT_TRUE(list.shownSlots().isEmpty());

    const EntrySaveResult saved = Entry_Save(list, -1, entry("chat", "Katze"), true);
    EXPECT_EQ(saved.outcome, EntrySaveOutcome::Stored);
    EXPECT_EQ(saved.slot, 0);
    EXPECT_EQ(list.slotCount(), 1);
    EXPECT_EQ(list.countShown(), 1);

    EXPECT_TRUE(Entry_Delete(list, 0));
    EXPECT_EQ(list, WordList());
}

TEST(WordList, SavingFollowsTheEntryRules) {
    WordList list;
    Entry_Save(list, -1, entry("chat", "Katze"), true);

    EXPECT_EQ(Entry_Save(list, -1, entry("chat", "Kater"), true).outcome, EntrySaveOutcome::Duplicate);
    EXPECT_EQ(Entry_Save(list, -1, entry("  ", "Kater"), true).outcome, EntrySaveOutcome::Invalid);
    EXPECT_EQ(Entry_Save(list, -1, entry("chien", " "), true).outcome, EntrySaveOutcome::Invalid);
    EXPECT_EQ(Entry_Save(list, -1, entry("город", "Stadt"), true).outcome, EntrySaveOutcome::Unencodable);
    EXPECT_EQ(list.slotCount(), 1);

    const EntrySaveResult caseOnly = Entry_Save(list, -1, entry("Chat", "Chat (Internet)"), true);
    EXPECT_EQ(caseOnly.outcome, EntrySaveOutcome::Stored);
    EXPECT_EQ(caseOnly.slot, 1);

    // A selected entry is overwritten, without asking whether its word is there already.
    const EntrySaveResult overwritten = Entry_Save(list, 1, entry("chat", "<m.> \"Kater\""), true);
    EXPECT_EQ(overwritten.outcome, EntrySaveOutcome::Stored);
    EXPECT_EQ(list.at(1), entry("chat", "(m.) 'Kater'"));
    EXPECT_EQ(list.slotCount(), 2);
}

TEST(WordList, WarnsOnceTheListHoldsMoreThanFiftyEntries) {
    WordList list;
    for (int i = 1; i <= 49; ++i)
        Entry_Save(list, -1, entry(qPrintable(QStringLiteral("w%1").arg(i)), "m"), true);
    EXPECT_FALSE(Entry_Save(list, -1, entry("w50", "m"), true).warnAbove50);
    EXPECT_TRUE(Entry_Save(list, -1, entry("w51", "m"), true).warnAbove50);
    EXPECT_FALSE(Entry_Save(list, -1, entry("w52", "m"), false).warnAbove50);
}

TEST(WordList, DeletingTheMiddleOfThreeKeepsTheThird) {
    WordList list(QList<WordEntry>{entry("un", "eins"), entry("deux", "zwei"), entry("trois", "drei", "tʁwa", "Zahl")});
    EXPECT_FALSE(Entry_Delete(list, -1));
    EXPECT_TRUE(Entry_Delete(list, 1));
    EXPECT_EQ(list, WordList(QList<WordEntry>{entry("un", "eins"), entry("trois", "drei", "tʁwa", "Zahl")}));
}

TEST(WordList, ShownSlotsSkipEntriesWithoutWord) {
    const WordList list(QList<WordEntry>{entry("un", "eins"), entry("", "ohne Wort"), entry("trois", "drei")});
    EXPECT_EQ(list.shownSlots(), (QList<int>{0, 2}));
    EXPECT_EQ(list.countShown(), 3);
}

TEST(WordList, ACopiedWordNeverGoesIntoTheSelectedEntry) {
    const EntryEditing selected{2, entry("chien", "Hund", "ʃjɛ̃", "m.")};
    const EntryEditing fromSelected = AutoInsert_Receive(selected, QStringLiteral("chat"));
    EXPECT_EQ(fromSelected.SelectedEntry, -1);
    EXPECT_EQ(fromSelected.Fields, entry("chat", ""));

    const EntryEditing typing{-1, entry("", "Katze", "", "f.")};
    EXPECT_EQ(AutoInsert_Receive(typing, QStringLiteral("chatte")).Fields, entry("chatte", "Katze", "", "f."));
}
