// Numbers of xlsx cells shown through their format codes.
#include "trainer/exchange/SheetNumberFormat.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(SheetNumber, ShowsNumbersAsTheirFormatSays) {
    struct Case {
        double value;
        QString code;
        const char *shown;
    };
    const QList<Case> cases{
        {42, "", "42"},
        {3.5, "", "3.5"},
        {0.1 + 0.2, "", "0.3"},
        {-7, "", "-7"},
        {1e20, "", "1E+20"},
        {3.14159, "0.0", "3.1"},
        {1234.5, SheetNumber_BuiltinCode(4), "1,234.50"},
        {1234567, SheetNumber_BuiltinCode(3), "1,234,567"},
        {0.256, SheetNumber_BuiltinCode(9), "26%"},
        {0.5, SheetNumber_BuiltinCode(10), "50.00%"},
        {12345, SheetNumber_BuiltinCode(11), "1.23E+04"},
        {-5, SheetNumber_BuiltinCode(37), "(5)"},
        {7, "000", "007"},
        {5, "0 \"kg\"", "5 kg"},
        {1.5, "#.##", "1.5"},
        {0.5, "#.00", ".50"},
        {12, "@", "12"},
        {46015, SheetNumber_BuiltinCode(14), "24.12.2025"},
        {46015, SheetNumber_BuiltinCode(15), "24-Dec-25"},
        {46015, "mmmm d, yyyy", "December 24, 2025"},
        {46015, "[$-407]dddd, dd/mm/yy", "Wednesday, 24/12/25"},
        {46015.75, SheetNumber_BuiltinCode(20), "18:00"},
        {46015.75, SheetNumber_BuiltinCode(18), "6:00 PM"},
        {46015.5, "yyyy-mm-dd hh:mm:ss", "2025-12-24 12:00:00"},
        {1.5, "[h]:mm", "36:00"},
        {1, "dd.mm.yyyy", "01.01.1900"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SheetNumber_Display(c.value, c.code), QString::fromUtf8(c.shown)) << c.code.toStdString();
    EXPECT_EQ(SheetNumber_Display(0, u"dd.mm.yyyy", true), QStringLiteral("01.01.1904"));
}

// A code longer than spreadsheet programs allow is taken as the general format, so that a
// made-up code of a million placeholders never makes a million digits of every cell.
TEST(SheetNumber, ACodeLongerThanAnyProgramWritesIsTheGeneralFormat) {
    const QString zeros = QString(SheetNumber_MaxCodeLength, u'0');
    EXPECT_EQ(SheetNumber_Display(7, zeros), QString(SheetNumber_MaxCodeLength - 1, u'0') + u'7');
    for (const QString &code : {zeros + u'0', QString(1000000, u'0'), QStringLiteral("0.") + QString(1000000, u'0'),
                                QString(1000000, u'h'), QString(1000000, u'x')})
        EXPECT_EQ(SheetNumber_Display(7, code), QStringLiteral("7")) << code.left(4).toStdString();
    EXPECT_FALSE(SheetNumber_IsDateCode(QString(1000000, u'd')));
}

TEST(SheetNumber, TellsDateCodesFromNumberCodes) {
    for (const char *code : {"dd.mm.yyyy", "h:mm", "[$-407]mmm yy", "[h]:mm:ss"})
        EXPECT_TRUE(SheetNumber_IsDateCode(QString::fromUtf8(code))) << code;
    for (const char *code : {"0.00", "[Red]0.00", "\"d\"0", "General", "#,##0 \\m", ""})
        EXPECT_FALSE(SheetNumber_IsDateCode(QString::fromUtf8(code))) << code;
}

} // namespace
