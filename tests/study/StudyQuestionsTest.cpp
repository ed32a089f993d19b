#include "StudyTestSupport.h"

#include "trainer/study/MeaningSplit.h"
#include "trainer/study/StudyQuestions.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QStringList foreignOf(const StudyQuestionList &list) {
    QStringList out;
    for (const StudyVoc &v : list.toList())
        out << v.Foreign;
    return out;
}

// The ordering done step by step on a working list, the way it is described: the
// reference the fast ordering must match draw for draw.
StudyVocList referenceOrder(const VocTable &table, int order, bool follow, int direction, StudyRandom &random) {
    struct Pre {
        StudyVoc voc;
        bool isMain;
    };
    QList<Pre> pre;
    const auto askable = [&](const auto &v) {
        return !v.isEmpty() && !Meanings_Split(direction == Direction_ForeignToNative ? v.Native : v.Foreign).isEmpty();
    };
    for (const MainVoc &m : table) {
        if (askable(m))
            pre.append({{m.Foreign, m.Native, m.Pronunciation, m.Annotation}, true});
        for (const SubVoc &s : m.Subs)
            if (askable(s))
                pre.append({{s.Foreign, s.Native, s.Pronunciation, s.Annotation}, false});
    }
    StudyVocList out;
    if (order == VocOrder_Fixed) {
        for (const Pre &p : pre)
            out.append(p.voc);
        return out;
    }
    if (!follow) {
        while (!pre.isEmpty()) {
            const int r = random.draw(static_cast<int>(pre.size()));
            out.append(pre[r].voc);
            pre[r] = pre.last(); // transfer the last entry and delete
            pre.removeLast();
        }
        return out;
    }
    while (!pre.isEmpty()) {
        const int r = random.draw(static_cast<int>(pre.size()));
        int m = r;
        while (m > 0 && !pre[m].isMain)
            --m;
        out.append(pre[m].voc);
        int end = m + 1;
        while (end < pre.size() && !pre[end].isMain)
            out.append(pre[end++].voc);
        pre.remove(m, end - m);
    }
    return out;
}

// A table with empty rows, empty sub slots, sub entries under an empty main entry, and
// sub entries before the first main entry.
VocTable randomTable(std::mt19937 &g, int mains) {
    VocTable t;
    std::uniform_int_distribution<int> pct(0, 99);
    int id = 0;
    for (int i = 0; i < mains; ++i) {
        MainVoc m = testMain({}, {});
        if (pct(g) >= 15) {
            m.Foreign = QStringLiteral("m%1").arg(id++);
            if (pct(g) < 20)
                m.Native = pct(g) < 30 ? " , " : "x"; // either text makes an entry; " , " is no answer
        } else if (pct(g) < 50) {
            m.Pronunciation = "only a pronunciation"; // still empty
        }
        m.Subs.clear();
        const int subs = std::uniform_int_distribution<int>(0, 4)(g);
        for (int k = 0; k < subs; ++k)
            m.Subs.append(pct(g) < 25 ? SubVoc{} : testSub({}, QStringLiteral("s%1").arg(id++)));
        t.append(m);
    }
    return t;
}

TEST(QuestionList, FixedOrderIsTheUnitsRowsWithoutEmptyEntries) {
    VocTable t;
    t.append(testMain({}, {}, "pron", "note")); // empty: pronunciation and annotation do not count
    t.append(testMain("b", "B"));
    t.last().Subs = {testSub("b1", ""), SubVoc{}, testSub("", "b3")};
    t.append(testMain({}, {}));
    t.last().Subs = {testSub("orphan", "O")}; // follows the previous main entry
    t.append(testMain("c", ""));
    StudyRandom_Sequence none;
    // Entries whose answer in the direction asked is empty cannot be asked: left out, counted.
    const StudyQuestionList nativeAsked = Study_ConvertVocs(t, VocOrder_Fixed, false, Direction_NativeToForeign, none);
    EXPECT_EQ(foreignOf(nativeAsked), (QStringList{"b", "b1", "orphan", "c"}));
    EXPECT_EQ(nativeAsked.leftOut(), 1); // "b3" has no foreign text
    const StudyQuestionList foreignAsked = Study_ConvertVocs(t, VocOrder_Fixed, false, Direction_ForeignToNative, none);
    EXPECT_EQ(foreignOf(foreignAsked), (QStringList{"b", "", "orphan"}));
    EXPECT_EQ(foreignAsked.at(1).Native, "b3");
    EXPECT_EQ(foreignAsked.leftOut(), 2); // "b1" and "c" have no native text
    EXPECT_EQ(none.drawsMade(), 0);
}

TEST(QuestionList, AnswersOfBlanksAndCommasOnlyAreLeftOutInEveryOrder) {
    VocTable t = {testMain("a", "A"), testMain("b", " , "), testMain("c", "C")};
    t[0].Subs = {testSub("a1", ","), testSub("a2", "2")};
    for (int order : {VocOrder_Fixed, VocOrder_Random})
        for (bool follow : {false, true}) {
            StudyRandom_Sequence r({0, 0, 0, 0});
            const StudyQuestionList list = Study_ConvertVocs(t, order, follow, Direction_ForeignToNative, r);
            EXPECT_EQ(list.size(), 3) << order << follow;
            EXPECT_EQ(list.leftOut(), 2) << order << follow;
            EXPECT_FALSE(foreignOf(list).contains("b"));
            EXPECT_FALSE(foreignOf(list).contains("a1"));
        }
}

TEST(QuestionList, TellsItsStepsToTheStatusLine) {
    for (int order : {VocOrder_Fixed, VocOrder_Random}) {
        QList<int> told;
        StudyRandom_Sequence r({0, 0});
        Study_ConvertVocs(testTable(2), order, true, Direction_ForeignToNative, r, [&](int no) { told << no; });
        EXPECT_EQ(told, (QList<int>{353, 354, 0})) << order;
    }
}

TEST(QuestionList, RandomOrderTransfersTheLastEntry) {
    VocTable t = testTable(3); // f0 f1 f2
    StudyRandom_Sequence zeros({0, 0, 0});
    EXPECT_EQ(foreignOf(Study_ConvertVocs(t, VocOrder_Random, false, Direction_ForeignToNative, zeros)), (QStringList{"f0", "f2", "f1"}));
    StudyRandom_Sequence script({1, 1});
    // Draw 1 of 3 (f1; f2 moves to its place), 1 of 2 (f2), f0 left.
    EXPECT_EQ(foreignOf(Study_ConvertVocs(t, VocOrder_Random, false, Direction_ForeignToNative, script)), (QStringList{"f1", "f2", "f0"}));
}

TEST(QuestionList, RandomOrderWithFollowingSubEntriesKeepsGroupsTogether) {
    VocTable t;
    t.append(testMain({}, {}));
    t.last().Subs = {testSub("lead", "L")}; // before any main entry: a group of its own
    t.append(testMain("a", "A"));
    t.last().Subs = {testSub("a1", "1"), testSub("a2", "2")};
    t.append(testMain({}, {}));
    t.last().Subs = {testSub("a3", "3")}; // main entry empty: belongs to a's group
    t.append(testMain("b", "B"));
    // Entries: lead | a a1 a2 a3 | b. Draw 3 of 6 (a2: group a), then 1 of 2 (b), then lead.
    StudyRandom_Sequence script({3, 1, 0});
    EXPECT_EQ(foreignOf(Study_ConvertVocs(t, VocOrder_Random, true, Direction_ForeignToNative, script)),
              (QStringList{"a", "a1", "a2", "a3", "b", "lead"}));
}

TEST(QuestionList, EveryOrderMatchesTheStepByStepProcedure) {
    std::mt19937 g(7);
    for (int round = 0; round < 60; ++round) {
        const VocTable t = randomTable(g, 1 + round % 25);
        for (int order : {VocOrder_Fixed, VocOrder_Random}) {
            for (bool follow : {false, true}) {
                for (int direction : {Direction_NativeToForeign, Direction_ForeignToNative}) {
                    StudyRandom_System a(1000 + round), b(1000 + round);
                    const StudyVocList fast = Study_ConvertVocs(t, order, follow, direction, a).toList();
                    const StudyVocList slow = referenceOrder(t, order, follow, direction, b);
                    ASSERT_EQ(fast, slow) << "round " << round << " order " << order << " follow " << follow
                                          << " direction " << direction;
                }
            }
        }
    }
}

TEST(QuestionList, GroupsAreChosenInProportionToTheirSize) {
    // A group of 3 and a group of 1: the large one comes first about three times in four.
    VocTable t = {testMain("big", "B"), testMain("small", "S")};
    t[0].Subs = {testSub("b1", "1"), testSub("b2", "2")};
    StudyRandom_System random(42);
    int bigFirst = 0;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i)
        bigFirst += Study_ConvertVocs(t, VocOrder_Random, true, Direction_ForeignToNative, random).at(0).Foreign == "big";
    EXPECT_NEAR(bigFirst / double(runs), 0.75, 0.03);
}

TEST(QuestionList, SmallUnits) {
    VocTable one = {testMain("only", "O")};
    VocTable none = {testMain({}, {}), testMain({}, {}, "p")};
    for (int order : {VocOrder_Fixed, VocOrder_Random})
        for (bool follow : {false, true}) {
            StudyRandom_Sequence r({5});
            EXPECT_EQ(foreignOf(Study_ConvertVocs(one, order, follow, Direction_ForeignToNative, r)), QStringList{"only"});
            EXPECT_TRUE(Study_ConvertVocs(none, order, follow, Direction_ForeignToNative, r).isEmpty());
            EXPECT_TRUE(Study_ConvertVocs(VocTable{}, order, follow, Direction_ForeignToNative, r).isEmpty());
        }
}

TEST(QuestionList, QuestionAndAnswerByDirection) {
    const StudyVoc v{"house", "Haus", "haus", "note"};
    EXPECT_EQ(StudyVoc_Question(v, Direction_NativeToForeign), "Haus");
    EXPECT_EQ(StudyVoc_Answer(v, Direction_NativeToForeign), "house");
    EXPECT_EQ(StudyVoc_Question(v, Direction_ForeignToNative), "house");
    EXPECT_EQ(StudyVoc_Answer(v, Direction_ForeignToNative), "Haus");
}

TEST(UnknownWords, EmptyOnlyWithoutEntries) {
    StudyUnknownList list;
    EXPECT_TRUE(list.isEmpty());
    // An entry with an empty foreign text is a word not known like any other.
    EXPECT_TRUE(list.add({"", "Haus", "", ""}));
    EXPECT_FALSE(list.isEmpty());
    EXPECT_EQ(list.size(), 1);
    EXPECT_FALSE(list.add({"", "Haus", "", ""}));
    EXPECT_TRUE(list.add({"", "Haus", "", "other note"})); // differs in one text
    EXPECT_TRUE(list.contains({"", "Haus", "", "other note"}));
    EXPECT_FALSE(list.contains({"", "haus", "", ""})); // exact comparison
    EXPECT_EQ(list.size(), 2);
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.contains({"", "Haus", "", ""}));
}

} // namespace
