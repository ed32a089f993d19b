#pragma once

#include "shared/lang/LangTexts.h"

#include <QList>
#include <QString>

// The message for an entry that Entry_Save refused as Unencodable.
inline constexpr int kEntryUnencodableText = TextNo(2502);

// A word list: the words a learner collects in the Assistant, each with the four fields of
// a unit's main entry.

struct WordEntry {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Annotation;

    bool isBlank() const {
        return Foreign.isEmpty() && Native.isEmpty() && Pronunciation.isEmpty() && Annotation.isEmpty();
    }
    bool operator==(const WordEntry &) const = default;
};

// The entry as a word list keeps it: line breaks (CR LF, CR or LF) become one blank, "<"
// becomes "(", ">" becomes ")" and the double quote becomes "'", so that the file's
// separators and quotes never occur inside a field.
WordEntry WordEntry_Clean(const WordEntry &entry);

// The entries in the order they were added, numbered from 0. A list is never without a
// slot: the empty list is one slot with four empty fields. A slot with an empty Foreign
// is kept but never shown.
class WordList {
public:
    WordList() : m_slots{WordEntry{}} {}
    // The slots read from a file; no slots at all give the empty list.
    explicit WordList(QList<WordEntry> entries);

    // True for the empty list: a single slot with four empty fields.
    bool isEmpty() const { return m_slots.size() == 1 && m_slots[0].isBlank(); }
    // Every slot, the empty list's one slot among them.
    qsizetype slotCount() const { return m_slots.size(); }
    const WordEntry &at(qsizetype slot) const { return m_slots[slot]; }
    const QList<WordEntry> &entries() const { return m_slots; }

    // The number the status bar shows: 0 for the empty list, otherwise the slots.
    qsizetype countShown() const { return isEmpty() ? 0 : m_slots.size(); }
    // The slots whose Foreign is not empty, in order: the entry list's items after its first
    // one ("new entry"). The window keeps each item's slot with it.
    QList<int> shownSlots() const;

    // The first slot whose Foreign equals foreign exactly (letter case counts), or -1.
    int NewEntry_Existing(const QString &foreign) const;

    // Changing the list (the entry rules below use these).
    void replace(qsizetype slot, const WordEntry &entry) { m_slots[slot] = entry; }
    // Adds at the end; into slot 0 of the empty list.
    int append(const WordEntry &entry);
    // Removes the slot; the later ones move one place forward. Removing the only slot
    // leaves the empty list.
    void remove(qsizetype slot);

    bool operator==(const WordList &) const = default;

private:
    QList<WordEntry> m_slots;
};

// Foreign and Native, trimmed of blanks, are both non-empty.
bool Entry_Valid(const WordEntry &entry);

enum class EntrySaveOutcome {
    Invalid,     // Entry_Valid failed: nothing happens, no message
    Duplicate,   // a new entry whose Foreign is there already: text 946 and the word
    Unencodable, // a field holds a character word list files cannot keep (Windows-1252)
    Stored,
};

struct EntrySaveResult {
    EntrySaveOutcome outcome = EntrySaveOutcome::Invalid;
    int slot = -1;            // where the entry went
    bool warnAbove50 = false; // the list now holds more than 50 entries and the learner wants to know (text 947)
};

// Saves the four fields: a new entry (selectedEntry -1) goes to the end of the list, unless
// its Foreign is there already; a selected entry is overwritten. The fields are cleaned
// first (WordEntry_Clean). warnAbove50 is the learner's setting; the warning comes when the
// list holds more than 50 shown entries after the save.
EntrySaveResult Entry_Save(WordList &list, int selectedEntry, const WordEntry &fields, bool warnAbove50);

// Deletes the selected entry; false (and nothing changed) for -1 or a slot the list does
// not have. A deletion is a change of the list like a save.
bool Entry_Delete(WordList &list, int selectedEntry);

// The entry being edited in the four fields and which slot it came from (-1: a new entry).
struct EntryEditing {
    int SelectedEntry = -1;
    WordEntry Fields;
};

// A copied text arrives in the foreign-word field (fieldText as AutoInsert_FieldText gives
// it). It never goes into a selected existing entry: that entry is left and a new, empty
// one started first; an entry being typed keeps its other three fields.
EntryEditing AutoInsert_Receive(const EntryEditing &editing, const QString &fieldText);
