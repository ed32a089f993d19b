#pragma once

#include "trainer/study/StudyOptions.h"
#include "trainer/study/StudyRandom.h"
#include "trainer/units/VocTable.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

// The question list of a study session: the entries of a unit, main and sub entries alike,
// flattened into the order in which they are asked.

// The four texts of one entry. The annotation may hold "#": the text before the first
// "#" is the note shown with the solution, the text after it a remark.
struct StudyVoc {
    QString Foreign;
    QString Native;
    QString Pronunciation;
    QString Annotation;

    // An entry is empty when its word and its meaning are both empty.
    bool isEmpty() const { return Foreign.isEmpty() && Native.isEmpty(); }
    bool operator==(const StudyVoc &) const = default;
};
Q_DECLARE_TYPEINFO(StudyVoc, Q_RELOCATABLE_TYPE);

size_t qHash(const StudyVoc &voc, size_t seed = 0) noexcept;

using StudyVocList = QList<StudyVoc>;

// The question list (ArrayVocsFinal): the entries in the order they are asked, positions
// counting from 0; its length is the number of questions. A unit without a non-empty entry
// gives an empty list. The list keeps its own copy of the unit (shared with the table until
// either changes, so taking it costs nothing) and refers to the entries by their place in
// it, so that building and reordering the list moves only small numbers.
class StudyQuestionList {
public:
    qsizetype size() const { return static_cast<qsizetype>(m_refs.size()); }
    bool isEmpty() const { return m_refs.empty(); }
    // The non-empty entries of the unit that were left out because their answer side (in
    // the direction asked) has no meaning: they cannot be asked.
    qsizetype leftOut() const { return m_leftOut; }
    // The entry at position p (0 <= p < size()).
    StudyVoc at(qsizetype p) const;
    StudyVoc operator[](qsizetype p) const { return at(p); }
    // Every entry in order.
    StudyVocList toList() const;

    struct Ref {
        int main; // row of the main entry in the unit
        int sub;  // its sub entry, or -1 for the main entry itself
    };

private:
    friend StudyQuestionList Study_ConvertVocs(const VocTable &, int, bool, int, StudyRandom &,
                                               const std::function<void(int)> &);
    VocTable m_table;
    std::vector<Ref> m_refs;
    qsizetype m_leftOut = 0;
};

// The text asked and the text expected of an entry (a StudyVoc, or a unit's MainVoc or
// SubVoc): with Direction 0 the native text is asked and the foreign text answered, with
// Direction 1 the reverse.
template <class Voc>
const QString &StudyVoc_Question(const Voc &voc, int direction) {
    return direction == Direction_ForeignToNative ? voc.Foreign : voc.Native;
}
template <class Voc>
const QString &StudyVoc_Answer(const Voc &voc, int direction) {
    return direction == Direction_ForeignToNative ? voc.Native : voc.Foreign;
}

// Study_ConvertVocs: every non-empty main entry of the table in table order, each followed
// by its non-empty sub entries (sub entries of an empty main entry follow the previous
// main entry), then ordered. An entry whose answer in the given direction has no meaning
// (empty, or blanks and commas only) cannot be asked: it is left out and counted in
// leftOut(). The order:
// - fixed order: as they stand;
// - random order: every order equally likely (draw a position among the entries left,
//   take it, move the last entry left into its place);
// - random order with sub entries following: groups of a main entry and the sub entries
//   behind it (sub entries before the first main entry form a group of their own) in
//   random order, each group kept together and in unit order; a group is chosen with a
//   chance in proportion to its size (a position is drawn among the entries left and its
//   group taken).
// Each draw goes through random; the result for a scripted sequence is that of the
// step-by-step procedure above. Time O(n log n).
// progress, when given, is told the status text of each step: 353 while the entries are
// collected, 354 while they are ordered, 0 when the list is ready.
using StudyProgress = std::function<void(int textNo)>;
StudyQuestionList Study_ConvertVocs(const VocTable &table, int vocOrder, bool subVocsFollow, int direction,
                                    StudyRandom &random, const StudyProgress &progress = {});
inline StudyQuestionList Study_ConvertVocs(const VocTable &table, const StudySettings &settings, StudyRandom &random,
                                           const StudyProgress &progress = {}) {
    return Study_ConvertVocs(table, settings.VocOrder, settings.SubVocsFollow, settings.Direction, random, progress);
}

// The entries not known in a session (ArrayVocsUnknown), each once, in the order they were
// first not known. An entry with an empty foreign text is an entry like any other: the
// list is empty only when it holds no entry.
class StudyUnknownList {
public:
    // Check_VocIsInUnknownList: an entry equal in all four texts is already in the list.
    bool contains(const StudyVoc &voc) const { return m_seen.contains(voc); }
    // Appends the entry unless it is already in the list; true when appended.
    bool add(const StudyVoc &voc);
    void clear();

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    const StudyVocList &entries() const { return m_entries; }

private:
    StudyVocList m_entries;
    QSet<StudyVoc> m_seen;
};
