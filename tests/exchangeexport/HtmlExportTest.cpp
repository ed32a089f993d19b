// The web page of a unit: the template's placeholders filled in their order, every value
// escaped, the listing's rows, both languages, and the rules of the page's file.
#include "ExchangeTestUnits.h"
#include "support/NumberedTexts.h"
#include "support/Recorders.h"
#include "support/TestFiles.h"

#include "shared/Deployment.h"
#include "trainer/exchange/HtmlExport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

HtmlPageValues smallValues() {
    HtmlPageValues values;
    values.Title = QStringLiteral("Tom & Jerry's <list>");
    values.Date = QStringLiteral("24.12.2026");
    values.UserName = QStringLiteral("Anna");
    values.Hints = QStringLiteral("first line\nsecond \"line\"");
    for (int n = 0; n < 11; ++n)
        values.Captions[n] = QStringLiteral("C%1").arg(n);
    std::array<FontSetting, 4> fonts;
    fonts[0].Name = QStringLiteral("Times New Roman");
    fonts[0].Size = 12;
    values.Styles = HtmlExport_UserFontStyles(fonts);
    return values;
}

TEST(HtmlExport, EscapesEveryCharacterThatCouldBecomeMarkup) {
    const struct {
        const char *text;
        const char *escaped;
    } cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"salt & pepper", "salt &amp; pepper"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it&#39;s"},
        {"&amp;", "&amp;amp;"},
        {"one\ntwo", "one<br>two"},
        {"one\r\ntwo\rthree", "one<br>two<br>three"},
        {"Straße 100 %", "Straße 100 %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Html_Escape(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped)) << c.text;
}

TEST(HtmlExport, PlaceholderReplacementGoesOnBehindTheInsertedValue) {
    EXPECT_EQ(Placeholder_Replace(QStringLiteral("a %X b %X"), QStringLiteral("%X"), QStringLiteral("1")),
              QStringLiteral("a 1 b 1"));
    // A value holding its own placeholder is inserted once.
    EXPECT_EQ(Placeholder_Replace(QStringLiteral("[%X]"), QStringLiteral("%X"), QStringLiteral("%X%X")),
              QStringLiteral("[%X%X]"));
    EXPECT_EQ(Placeholder_Replace(QStringLiteral("none"), QStringLiteral("%X"), QStringLiteral("1")),
              QStringLiteral("none"));
}

TEST(HtmlExport, ValuesInsertedEarlyAreSearchedByTheLaterSteps) {
    HtmlPageValues values = smallValues();
    const QString templ = QStringLiteral("T=%Titel|D=%Datum|%Caption1;|%Caption10;");
    values.Title = QStringLiteral("on %Datum, %Titel");
    EXPECT_EQ(HtmlExport_FillPage(templ, values, DataBase_New()),
              QStringLiteral("T=on 24.12.2026, %Titel|D=24.12.2026|C1|C10"));
}

TEST(HtmlExport, ListingHoldsMainEntriesWithTheirSubEntriesAndLeavesEmptyRowsOut) {
    const QString listing = HtmlExport_Listing(testUnitWithGap());
    const QString row = QStringLiteral("<tr>\r\n<td class=\"textcol1\">%1</td><td class=\"textcol2\">%2</td>"
                                       "<td class=\"textcol3\">%3</td><td class=\"textcol4\">%4</td></tr>\r\n");
    EXPECT_EQ(listing, row.arg(QStringLiteral("house"), QStringLiteral("Haus"), QStringLiteral("haus"),
                               QStringLiteral("a &lt; b &amp; c")) +
                           row.arg(QStringLiteral("houses"), QStringLiteral("Häuser"), QString(), QString()) +
                           row.arg(QStringLiteral("tree"), QStringLiteral("Baum"), QString(), QString()));
}

TEST(HtmlExport, PageOfASmallUnitIsTheExpectedFile) {
    const QString page = HtmlExport_FillPage(HtmlExport_LoadTemplate(false), smallValues(), testUnitWithGap());
    const QByteArray expected = readBytes(QStringLiteral(LEXITOR_TEST_FIXTURES "/small_en.htm"));
    EXPECT_EQ(page.toUtf8() + "\r\n", expected);
}

TEST(HtmlExport, BothTemplatesDeclareTheirLanguageAndCharacterSetAndLinkTheMaker) {
    for (bool german : {true, false}) {
        const QString page = HtmlExport_FillPage(HtmlExport_LoadTemplate(german), smallValues(), testUnitWithGap());
        ASSERT_FALSE(page.isEmpty()) << german;
        EXPECT_TRUE(page.startsWith(QStringLiteral("\r\n<!DOCTYPE html>\r\n"))) << german;
        EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << german;
        EXPECT_TRUE(page.contains(german ? QStringLiteral("<html lang=\"de\">") : QStringLiteral("<html lang=\"en\">")));
        EXPECT_TRUE(page.contains(german ? QStringLiteral("(erstellt von Lexitor Vokabeltrainer 2.0)")
                                         : QStringLiteral("(written by Lexitor Vocabulary Trainer 2.0)")));
        EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"") + QLatin1String(Deployment::WebPageHome) + u'"'));
        static const QRegularExpression placeholder(
            QStringLiteral("%(Titel|Datum|Benutzer|Beschreibung|Hinweise|Caption|Font|Size|Color|HTML_Listing)"));
        EXPECT_FALSE(page.contains(placeholder)) << "a placeholder is left: " << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("<list>")));
    }
}

TEST(HtmlExport, FontsWithBlanksAreQuotedAndNothingEndsTheStyleSheet) {
    EXPECT_EQ(HtmlExport_FontFamily(QStringLiteral("Arial")), QStringLiteral("Arial"));
    EXPECT_EQ(HtmlExport_FontFamily(QStringLiteral("Times New Roman")), QStringLiteral("'Times New Roman'"));
    EXPECT_EQ(HtmlExport_FontFamily(QStringLiteral("x;}</style><script>")), QStringLiteral("x/stylescript"));
    EXPECT_EQ(HtmlExport_FontFamily(QStringLiteral("  ")), QStringLiteral("Arial"));

    const std::optional<ColumnStyles> custom = HtmlExport_CustomStyles(
        QStringLiteral("DejaVu Sans"), QStringLiteral("14"), QStringLiteral("#00008B (dunkelblau)"));
    ASSERT_TRUE(custom.has_value());
    for (const ColumnStyle &style : *custom) {
        EXPECT_EQ(style.FontFamily, QStringLiteral("'DejaVu Sans'"));
        EXPECT_EQ(style.FontSize, QStringLiteral("14pt"));
        EXPECT_EQ(style.Color, QStringLiteral("#00008B"));
    }
    for (const char *colour : {"red", "#12345", "#12345G", "red;}</"})
        EXPECT_FALSE(HtmlExport_CustomStyles(QStringLiteral("Arial"), QStringLiteral("10"),
                                             QString::fromLatin1(colour)))
            << colour;
    for (const char *size : {"", "0", "abc", "100"})
        EXPECT_FALSE(HtmlExport_CustomStyles(QStringLiteral("Arial"), QString::fromLatin1(size),
                                             QStringLiteral("#000000")))
            << size;
}

class HtmlExportFile : public ::testing::Test {
protected:
    ExchangeResult exportAs(const QString &name, bool replace = true) {
        asked.clear();
        return Export_BeginProcessHTML(dir.path(), name, false, smallValues(), testUnitWithGap(),
                                       [&](const QString &path) {
                                           asked.append(path);
                                           return replace;
                                       });
    }
    QTemporaryDir dir;
    QStringList asked;
    RecordedReports reports;
};

TEST_F(HtmlExportFile, NameWithTheExtensionIsNotDoubled) {
    const ExchangeResult result = exportAs(QStringLiteral("liste.htm"));
    EXPECT_EQ(result.Outcome, ExchangeOutcome::Written);
    EXPECT_EQ(result.Path, dir.filePath(QStringLiteral("liste.htm")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.htm")});
    const QByteArray page = readBytes(result.Path);
    EXPECT_TRUE(page.contains("Tom &amp; Jerry&#39;s &lt;list&gt;"));
    EXPECT_TRUE(page.contains("first line<br>second &quot;line&quot;"));
    EXPECT_TRUE(page.contains(QStringLiteral("Häuser").toUtf8()));
    EXPECT_TRUE(page.endsWith("\r\n</html>\r\n"));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(HtmlExportFile, InvalidNameWritesNothing) {
    for (const char *name : {"", "a/b", "..", "x?"}) {
        EXPECT_EQ(exportAs(QString::fromLatin1(name)).Outcome, ExchangeOutcome::InvalidName) << name;
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(HtmlExportFile, ExistingPageIsReplacedOnlyWhenTheLearnerSaysSo) {
    const QString path = dir.filePath(QStringLiteral("old.htm"));
    writeBytes(path, "old page");
    EXPECT_EQ(exportAs(QStringLiteral("old"), false).Outcome, ExchangeOutcome::Declined);
    EXPECT_EQ(asked, QStringList{path});
    EXPECT_EQ(readBytes(path), "old page");

    EXPECT_EQ(exportAs(QStringLiteral("old"), true).Outcome, ExchangeOutcome::Written);
    EXPECT_TRUE(readBytes(path).contains("<!DOCTYPE html>"));
}

TEST(HtmlExportQuestion, ReplacingNamesTheFileBetweenItsTwoTexts) {
    installNumberedTexts(520);
    EXPECT_EQ(Export_ReplaceQuestion(QStringLiteral("/tmp/out/liste.htm")), QStringLiteral("T515 \"liste.htm\" T516"));
    LangTexts_Set({});
}

TEST_F(HtmlExportFile, FailedWriteIsReportedAndNeverAPageThroughALink) {
    EXPECT_EQ(Export_BeginProcessHTML(dir.filePath(QStringLiteral("missing")), QStringLiteral("x"), false,
                                      smallValues(), testUnitWithGap(), {})
                  .Outcome,
              ExchangeOutcome::Failed);
    ASSERT_EQ(reports.records.size(), 1);
    EXPECT_TRUE(reports.records[0].contains(QStringLiteral("An error occurred while exporting a file.")));

    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    writeBytes(elsewhere, "keep");
    ASSERT_TRUE(QFile::link(elsewhere, dir.filePath(QStringLiteral("link.htm"))));
    EXPECT_EQ(exportAs(QStringLiteral("link")).Outcome, ExchangeOutcome::Failed);
    EXPECT_EQ(readBytes(elsewhere), "keep");
}

} // namespace
