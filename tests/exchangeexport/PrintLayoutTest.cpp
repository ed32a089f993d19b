// The printed list as pages of positioned texts and lines: which entries are printed,
// pagination, the columns in both orientations with the binding margin, the header and
// footer, the options of the print dialog and the test sheet.
#include "ExchangeTestUnits.h"

#include "trainer/exchange/PrintLayout.h"

#include <gtest/gtest.h>

namespace {

// Line heights of Arial 11 bold (header), Arial 10 (standard) and four 10-point slots.
const PrintLineHeights kHeights = {250, 230, 230, 230, 230, 230};

PrintPageTexts pageTexts() {
    PrintPageTexts t;
    t.Title = QStringLiteral("Vocabulary list");
    t.PageLabel = QStringLiteral("Page ");
    t.FileLabel = QStringLiteral("Unit:");
    t.NoFileLabel = QStringLiteral("Unsaved unit");
    t.UserName = QStringLiteral("Anna");
    t.Date = QStringLiteral("24.12.2026");
    return t;
}

QList<PrintLine> someLines(int count) {
    QList<PrintLine> lines;
    for (int i = 0; i < count; ++i)
        lines.append(PrintLine{QStringLiteral("word%1").arg(i), QStringLiteral("Wort%1").arg(i), false,
                               QStringLiteral("pron%1").arg(i), QStringLiteral("note%1").arg(i)});
    return lines;
}

const PrintText *findText(const PrintPage &page, const QString &text) {
    for (const PrintText &t : page.Texts) {
        if (t.Text == text)
            return &t;
    }
    return nullptr;
}

int countTexts(const PrintPage &page, const QString &prefix) {
    int n = 0;
    for (const PrintText &t : page.Texts)
        n += t.Text.startsWith(prefix);
    return n;
}

TEST(PrintLayout, OnlyEntriesWithWordAndMeaningArePrinted) {
    MainVoc withoutMeaning = testMain(QStringLiteral("alone"), QString());
    withoutMeaning.Subs[0] = testSub(QStringLiteral("sub of a skipped entry"), QStringLiteral("x"));
    MainVoc full = testMain(QStringLiteral("dog"), QStringLiteral("Hund"), QStringLiteral("dog"));
    full.Subs[0] = testSub(QString(), QString(), QStringLiteral("only a pronunciation"));
    full.Subs[1] = testSub(QStringLiteral("dogs"), QStringLiteral("Hunde"));
    const VocTable table{withoutMeaning, full};

    const QList<PrintLine> foreignFirst = Printer_Lines(table, true);
    ASSERT_EQ(foreignFirst.size(), 2);
    EXPECT_EQ(foreignFirst[0].Left, QStringLiteral("dog"));
    EXPECT_EQ(foreignFirst[0].Right, QStringLiteral("Hund"));
    EXPECT_FALSE(foreignFirst[0].Sub);
    EXPECT_EQ(foreignFirst[1].Left, QStringLiteral("dogs"));
    EXPECT_TRUE(foreignFirst[1].Sub);

    const QList<PrintLine> nativeFirst = Printer_Lines(table, false);
    EXPECT_EQ(nativeFirst[0].Left, QStringLiteral("Hund"));
    EXPECT_EQ(nativeFirst[0].Right, QStringLiteral("dog"));
}

TEST(PrintLayout, PagesHoldTheCountPerPageAndTheLastTheRest) {
    const struct {
        int lines;
        int perPage;
        int pages;
        int onLastPage;
    } cases[] = {{0, 50, 0, 0}, {1, 50, 1, 1}, {50, 50, 1, 50}, {51, 50, 2, 1}, {100, 50, 2, 50}, {7, 3, 3, 1}};
    for (const auto &c : cases) {
        PrintOptions options;
        options.PerPage = c.perPage;
        const PrintDocument doc = Printer_Layout(someLines(c.lines), options, pageTexts(), kHeights);
        ASSERT_EQ(doc.Pages.size(), c.pages) << c.lines;
        if (c.pages == 0)
            continue;
        EXPECT_EQ(countTexts(doc.Pages.last(), QStringLiteral("word")), c.onLastPage) << c.lines;
        for (int n = 0; n < c.pages; ++n) {
            EXPECT_EQ(doc.Pages[n].Number, n + 1);
            EXPECT_NE(findText(doc.Pages[n], QStringLiteral("Page %1/%2").arg(n + 1).arg(c.pages)), nullptr);
        }
    }
}

TEST(PrintLayout, PortraitColumnsMoveRightByTheBindingMarginOnEveryPage) {
    PrintOptions options; // portrait, margin 20 points
    const PrintDocument doc = Printer_Layout(someLines(51), options, pageTexts(), kHeights);
    ASSERT_EQ(doc.Pages.size(), 2);
    EXPECT_EQ(doc.Width, 11906);
    EXPECT_EQ(doc.Height, 16838);
    // The same margin on odd and even pages: the list is bound on its left edge.
    for (const PrintPage &page : doc.Pages) {
        const int first = (page.Number - 1) * 50;
        const PrintText *left = findText(page, QStringLiteral("word%1").arg(first));
        const PrintText *right = findText(page, QStringLiteral("Wort%1").arg(first));
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->X, 960);
        EXPECT_EQ(left->Y, 850);
        EXPECT_EQ(right->X, 6600);
        const PrintText *header = findText(page, QStringLiteral("lexitor.example.org - Lexitor Vocabulary list"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->X, 850);
        EXPECT_EQ(header->Y, 400);
        EXPECT_EQ(page.Rules.first().X1, 850);
        EXPECT_EQ(page.Rules.first().X2, 11906 - 450);
        EXPECT_EQ(page.Rules.first().Y, 400 + 250);
        EXPECT_EQ(countTexts(page, QStringLiteral("pron")), 0);
        EXPECT_EQ(countTexts(page, QStringLiteral("note")), 0);
    }
    const PrintText *second = findText(doc.Pages[0], QStringLiteral("word1"));
    EXPECT_EQ(second->Y, 850 + 280);

    options.MarginOn = false;
    const PrintDocument noMargin = Printer_Layout(someLines(1), options, pageTexts(), kHeights);
    EXPECT_EQ(findText(noMargin.Pages[0], QStringLiteral("word0"))->X, 560);
    EXPECT_EQ(findText(noMargin.Pages[0], QStringLiteral("-"))->X, 6000);
}

TEST(PrintLayout, LandscapeMovesTheHeaderAndLinesDownByTheMarginAndPrintsTheExtraColumns) {
    PrintOptions options;
    PrintOptions_ChoosePreset(options, PrintPresetLandscape);
    QList<PrintLine> lines = someLines(2);
    lines[1].Pronunciation = QStringLiteral("  ");
    lines.append(PrintLine{QStringLiteral("kid"), QStringLiteral("Kind"), true, QString(), QString()});
    const PrintDocument doc = Printer_Layout(lines, options, pageTexts(), kHeights);
    ASSERT_EQ(doc.Pages.size(), 1);
    EXPECT_EQ(doc.Width, 16838);
    EXPECT_EQ(doc.Height, 11906);
    const PrintPage &page = doc.Pages[0];
    EXPECT_EQ(findText(page, QStringLiteral("word0"))->X, 560);
    EXPECT_EQ(findText(page, QStringLiteral("word0"))->Y, 400 + 400 + 450);
    EXPECT_EQ(findText(page, QStringLiteral("kid"))->X, 760);
    EXPECT_EQ(findText(page, QStringLiteral("Wort0"))->X, 6200);
    EXPECT_EQ(findText(page, QStringLiteral("pron0"))->X, 4100);
    EXPECT_EQ(findText(page, QStringLiteral("note0"))->X, 10000);
    EXPECT_EQ(countTexts(page, QStringLiteral("//")), 1); // not for a blank pronunciation
    EXPECT_EQ(findText(page, QStringLiteral("//"))->X, 4000);
    EXPECT_EQ(findText(page, QStringLiteral("lexitor.example.org - Lexitor Vocabulary list"))->Y, 800);
    EXPECT_EQ(findText(page, QStringLiteral("Page 1/1"))->X, 16838 - 1500);
}

TEST(PrintLayout, FontsAreTheSlotsOfTheDirectionOrTheStandardFont) {
    PrintOptions options;
    options.ForeignFirst = false;
    PrintDocument doc = Printer_Layout(someLines(1), options, pageTexts(), kHeights);
    EXPECT_EQ(findText(doc.Pages[0], QStringLiteral("word0"))->Font, PrintFont::Slot1);
    EXPECT_EQ(findText(doc.Pages[0], QStringLiteral("Wort0"))->Font, PrintFont::Slot0);
    EXPECT_EQ(findText(doc.Pages[0], QStringLiteral("-"))->Font, PrintFont::Standard);
    options.UserFonts = false;
    doc = Printer_Layout(someLines(1), options, pageTexts(), kHeights);
    EXPECT_EQ(findText(doc.Pages[0], QStringLiteral("word0"))->Font, PrintFont::Standard);
}

TEST(PrintLayout, FooterNamesTheUnitOrTheLearnerAndTheDate) {
    PrintPageTexts texts = pageTexts();
    PrintDocument doc = Printer_Layout(someLines(1), PrintOptions(), texts, kHeights);
    const PrintText *footer = findText(doc.Pages[0], QStringLiteral("Unsaved unit (Anna)"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->X, 850);
    EXPECT_EQ(footer->Y, 16838 - 1400);
    EXPECT_EQ(findText(doc.Pages[0], QStringLiteral("24.12.2026"))->X, 11906 - 2300);
    EXPECT_EQ(doc.Pages[0].Rules.last().Y, 16838 - 1450);

    texts.FileName = QStringLiteral("anna\\English\\verbs.lxu");
    doc = Printer_Layout(someLines(1), PrintOptions(), texts, kHeights);
    EXPECT_NE(findText(doc.Pages[0], QStringLiteral("Unit: anna\\English\\verbs.lxu")), nullptr);
}

TEST(PrintLayout, NoMoreLinesThanFitAboveTheFooter) {
    PrintOptions options;
    options.PerPage = 100;
    const PrintDocument portrait = Printer_Layout(someLines(100), options, pageTexts(), kHeights);
    EXPECT_EQ(portrait.PerPage, 52);
    EXPECT_EQ(portrait.Pages.size(), 2);
    for (const PrintPage &page : portrait.Pages) {
        for (const PrintText &t : page.Texts) {
            if (t.Text.startsWith(QStringLiteral("word"))) {
                EXPECT_LE(t.Y + 230, 16838 - 1450) << t.Text.toStdString();
            }
        }
    }

    PrintOptions_SetOrientation(options, true);
    EXPECT_EQ(Printer_Layout(someLines(40), options, pageTexts(), kHeights).PerPage, 33);
    options.MarginPoints = 30;
    EXPECT_EQ(Print_LinesThatFit(options, kHeights), 32);
    // Larger fonts space the lines further apart.
    const PrintLineHeights large = {250, 230, 460, 460, 230, 230};
    EXPECT_EQ(Print_LinesThatFit(PrintOptions(), large), 31);
}

TEST(PrintLayout, TestSheetLeavesTheRightColumnEmptyWithALineToWriteOn) {
    PrintOptions options;
    PrintOptions_ChoosePreset(options, PrintPresetTestSheet);
    EXPECT_TRUE(options.TestSheet);
    EXPECT_FALSE(options.Landscape);
    options.ForeignFirst = false;
    const VocTable table{testMain(QStringLiteral("word0"), QStringLiteral("Wort0")),
                         testMain(QStringLiteral("word1"), QStringLiteral("Wort1")),
                         testMain(QStringLiteral("word2"), QStringLiteral("Wort2"))};
    const PrintDocument doc =
        Printer_Layout(Printer_Lines(table, options.ForeignFirst), options, pageTexts(), kHeights);
    const PrintPage &page = doc.Pages[0];
    EXPECT_EQ(countTexts(page, QStringLiteral("Wort")), 3); // the meaning on the left, as chosen
    EXPECT_EQ(countTexts(page, QStringLiteral("word")), 0);
    EXPECT_EQ(findText(page, QStringLiteral("Wort0"))->Font, PrintFont::Slot1);
    ASSERT_EQ(page.Rules.size(), 2 + 3);
    for (int k = 0; k < 3; ++k) {
        const PrintRule &rule = page.Rules[1 + k];
        EXPECT_EQ(rule.X1, 6600);
        EXPECT_EQ(rule.X2, 11906 - 450);
        EXPECT_GT(rule.Y, 850 + 280 * k + 230 - 40);
        EXPECT_LT(rule.Y, 850 + 280 * (k + 1));
    }
}

TEST(PrintOptions, PresetsOrientationAndCountFollowTheDialogsRules) {
    PrintOptions options;
    PrintOptions_ChoosePreset(options, PrintPresetLandscape);
    EXPECT_TRUE(options.Landscape && options.Pronunciation && options.Annotation);
    EXPECT_EQ(options.PerPage, 33);
    EXPECT_EQ(options.Preset, PrintPresetLandscape);

    PrintOptions_SetOrientation(options, false);
    EXPECT_FALSE(options.Pronunciation || options.Annotation);
    EXPECT_EQ(options.PerPage, 50);
    EXPECT_EQ(options.Preset, PrintPresetCustom);
    PrintOptions_SetOutput(options, true, true);
    EXPECT_FALSE(options.Pronunciation); // portrait has no such columns

    const struct {
        const char *text;
        int delta;
        const char *result;
        bool notANumber;
    } steps[] = {{"50", 1, "51", false}, {"1", -1, "1", false}, {"100", 1, "100", false},
                 {"0", 1, "1", false},   {"x", 1, "50", true},  {"", -1, "50", true}};
    for (const auto &s : steps) {
        const PrintCountStep step = PrintOptions_Step(options, QString::fromLatin1(s.text), s.delta);
        EXPECT_EQ(step.Text, QString::fromLatin1(s.result)) << s.text;
        EXPECT_EQ(step.NotANumber, s.notANumber) << s.text;
    }
    EXPECT_EQ(Print_CountFromText(QStringLiteral("33")), 33);
    for (const char *refused : {"0", "00", "", "1a", "101", "-5"})
        EXPECT_FALSE(Print_CountFromText(QString::fromLatin1(refused)).has_value()) << refused;
}

} // namespace
