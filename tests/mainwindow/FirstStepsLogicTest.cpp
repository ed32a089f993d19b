#include "trainer/study/StudyRandom.h"
#include "trainer/ui/GuidedTour.h"
#include "trainer/ui/HelpFiles.h"
#include "trainer/ui/HintPicker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

// The text of every step from 0 to 75: the introduction, the chapter list, and each
// chapter's steps; a gap or a step past the end shows the chapter list.
TEST(GuidedTour, EachStepShowsItsTextOrTheChapterList) {
    struct Range {
        int first, last, firstText;
    };
    const Range texts[] = {{0, 1, 1090},   {3, 6, 1100},   {8, 26, 1110},  {28, 36, 1140}, {38, 49, 1155},
                           {51, 53, 1170}, {55, 65, 1180}, {67, 67, 1195}, {69, 69, 1200}};
    for (int step = 0; step <= 75; ++step) {
        int expected = 0;
        for (const Range &range : texts)
            if (step >= range.first && step <= range.last)
                expected = range.firstText + step - range.first;
        const TourView view = GuidedTour::viewOf(step);
        EXPECT_EQ(view.textNo, expected) << step;
        EXPECT_EQ(view.chapterList, expected == 0) << step;
        EXPECT_EQ(view.step, expected == 0 ? 2 : step) << step;
        EXPECT_EQ(view.backEnabled, view.step > 0) << step;
    }
}

TEST(GuidedTour, ContinueAndBackLeaveAChapterForTheList) {
    GuidedTour tour;
    EXPECT_EQ(tour.view().textNo, 1090);
    EXPECT_FALSE(tour.view().backEnabled);
    tour.next();
    tour.next();
    EXPECT_TRUE(tour.view().chapterList);
    tour.chooseChapter(1);
    EXPECT_EQ(tour.view().step, 8);
    tour.back(); // back on a chapter's first step
    EXPECT_TRUE(tour.view().chapterList);
    tour.chooseChapter(1);
    for (int i = 0; i < 18; ++i)
        tour.next();
    EXPECT_EQ(tour.view().step, 26);
    EXPECT_EQ(tour.view().textNo, 1128);
    tour.next(); // continue on the chapter's last step
    EXPECT_TRUE(tour.view().chapterList);
    const int starts[] = {3, 8, 28, 38, 51, 55, 67, 69};
    for (int chapter = 0; chapter < GuidedTour::ChapterCount; ++chapter) {
        tour.chooseChapter(chapter);
        EXPECT_EQ(tour.view().step, starts[chapter]);
        EXPECT_FALSE(tour.view().chapterList);
    }
    tour.next(); // past the last chapter
    EXPECT_TRUE(tour.view().chapterList);
}

// A tour stopped on the chapter list starts again with its first text.
TEST(GuidedTour, StartingAgainFromTheListShowsTheIntroduction) {
    GuidedTour tour;
    tour.chooseChapter(-1);
    ASSERT_TRUE(tour.view().chapterList);
    tour.start();
    EXPECT_FALSE(tour.view().chapterList);
    EXPECT_EQ(tour.view().textNo, 1090);
}

// Whatever the generator gives, a random tip is one draw, lies in 0 to 14 and differs from
// the tip shown before, and every tip of 0 to 14 can come.
TEST(HintPicker, RandomTipIsOneDrawAndNeverTheSameTwice) {
    for (const QList<int> &script : {QList<int>{0}, QList<int>{13}, QList<int>{5, 5, 5}, QList<int>{}}) {
        StudyRandom_Sequence random(script);
        HintPicker hints(random);
        int previous = -1;
        for (int i = 0; i < 40; ++i) {
            const int hint = hints.showRandom();
            EXPECT_GE(hint, 0);
            EXPECT_LE(hint, 14);
            EXPECT_NE(hint, previous);
            previous = hint;
        }
        EXPECT_EQ(random.drawsMade(), 40);
    }
    StudyRandom_System random(7);
    HintPicker hints(random);
    std::set<int> seen;
    int previous = -1;
    for (int i = 0; i < 2000; ++i) {
        const int hint = hints.showRandom();
        EXPECT_NE(hint, previous);
        previous = hint;
        seen.insert(hint);
    }
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_EQ(*seen.rbegin(), 14);
}

TEST(HintPicker, NextGoesRoundAndTheLastTipComesOnlyThroughIt) {
    StudyRandom_Sequence random({14});
    HintPicker hints(random);
    EXPECT_EQ(hints.current(), -1);
    EXPECT_EQ(hints.showRandom(), 14);
    EXPECT_EQ(hints.showNext(), 15);
    EXPECT_EQ(HintPicker::textNo(15), 635);
    EXPECT_EQ(hints.showNext(), 0);
    // After the last tip every tip of 0 to 14 may be drawn again.
    hints.showNext();
    for (int i = 0; i < 14; ++i)
        hints.showNext();
    EXPECT_EQ(hints.current(), 15);
    EXPECT_EQ(hints.showRandom(), 14);
}

TEST(HintPicker, OnlyTheArchiveTipLinksToTheArchive) {
    for (int hint = 0; hint < HintPicker::HintCount; ++hint) {
        EXPECT_EQ(HintPicker::linkTextNo(hint), hint == 1 ? 615 : 614) << hint;
        EXPECT_EQ(HintPicker::linkPage(hint, true), hint == 1 ? 2 : 0) << hint;
        EXPECT_EQ(HintPicker::linkPage(hint, false), hint == 1 ? 3 : 0) << hint;
    }
}

// The questions are installed with their document; the manual needs its marker as well.
TEST(HelpFiles, DocumentsByLanguageAndTheManualsMarker) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString programDir = dir.path() + u'/';
    EXPECT_EQ(HelpFile_Path(programDir, HelpDocument::Questions, true), programDir + QStringLiteral("lx_faq_de.htm"));
    EXPECT_EQ(HelpFile_Path(programDir, HelpDocument::Manual, false), programDir + QStringLiteral("lx_manual_en.htm"));
    auto touch = [&](const char *name) {
        QFile file(programDir + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    EXPECT_FALSE(HelpFile_Installed(programDir, HelpDocument::Questions, true));
    touch("lx_faq_de.htm");
    touch("lx_manual_de.htm");
    EXPECT_TRUE(HelpFile_Installed(programDir, HelpDocument::Questions, true));
    EXPECT_FALSE(HelpFile_Installed(programDir, HelpDocument::Questions, false));
    EXPECT_FALSE(HelpFile_Installed(programDir, HelpDocument::Manual, true));
    touch("Lexitor-Handbuch.pdf");
    EXPECT_TRUE(HelpFile_Installed(programDir, HelpDocument::Manual, true));
    EXPECT_FALSE(HelpFile_Installed(programDir, HelpDocument::Manual, false));
}
