#include "shared/lang/LanguagePack.h"
#include "support/NumberedTexts.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    const char *input;
    int mode;
    int format;
    const char *expected;
};

TEST(DateLocalize, ConvertsByFormatAndMode) {
    const DateCase cases[] = {
        // German: always unchanged.
        {"16.05.2001", 0, 0, "16.05.2001"},
        {"05.03.07 00:15", 1, 0, "05.03.07 00:15"},
        {"16.05", 2, 0, "16.05"},
        // British.
        {"16.05.2001", 0, 1, "16/05/2001"},
        {"05.03.07 00:15", 1, 1, "05/03/07 00:15"},
        {"16.05", 2, 1, "16/05"},
        // American.
        {"16.05.2001", 0, 2, "5/16/2001"},
        {"01.12.2001", 0, 2, "12/1/2001"},
        {"00.00.0000", 0, 2, "0/0/0000"},
        {"05.03.07 00:15", 1, 2, "3/5/07 0:15 AM"},
        {"05.03.07 11:59", 1, 2, "3/5/07 11:59 AM"},
        {"05.03.07 12:30", 1, 2, "3/5/07 12:30 PM"},
        {"05.03.07 13:05", 1, 2, "3/5/07 1:05 PM"},
        {"05.03.07 23:59", 1, 2, "3/5/07 11:59 PM"},
        {"16.05", 2, 2, "5/16"},
        // Failures give the input back.
        {"16.05.01", 0, 1, "16.05.01"},
        {"16.05.01", 0, 2, "16.05.01"},
        {"xx.05.2001", 0, 2, "xx.05.2001"},
        {"05.03.07 0:15", 1, 2, "05.03.07 0:15"},
        {"05.03.07 ab:15", 1, 1, "05.03.07 ab:15"},
        {"16", 2, 2, "16"},
        {"", 0, 2, ""},
        {"16.05.2001", 3, 2, "16.05.2001"},
        {"16.05.2001", 0, -1, "16.05.2001"},
        {"16.05.2001", 0, 3, "16.05.2001"},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(std::string(c.input) + " mode " + std::to_string(c.mode) + " format " +
                     std::to_string(c.format));
        EXPECT_EQ(Date_Localize(QString::fromLatin1(c.input), c.mode, c.format),
                  QString::fromLatin1(c.expected));
    }
}

// A date never set reads as the pack's "never" in every format and mode; every other
// text is shown as Date_Localize shows it.
TEST(DateShow, ADateNeverSetReadsNever) {
    installNumberedTexts(2140);
    const DateCase cases[] = {
        {"00.00.0000", 0, 0, "T2140"},
        {"00.00.0000", 0, 1, "T2140"},
        {"00.00.0000", 0, 2, "T2140"},
        {"00.00.00 00:00", 1, 2, "T2140"},
        {"00.00", 2, 1, "T2140"},
        // Dates that were set, or are not dates at all.
        {"16.05.2001", 0, 0, "16.05.2001"},
        {"16.05.2001", 0, 2, "5/16/2001"},
        {"01.01.0000", 0, 1, "01/01/0000"},
        {"00.05.2001", 0, 1, "00/05/2001"},
        {"05.00.2001", 0, 1, "05/00/2001"},
        {"05.03.07 00:00", 1, 1, "05/03/07 00:00"},
        {"", 0, 1, ""},
        {"0", 0, 1, "0"},
        {"xx.xx.xxxx", 0, 2, "xx.xx.xxxx"},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(std::string(c.input) + " mode " + std::to_string(c.mode) + " format " +
                     std::to_string(c.format));
        EXPECT_EQ(Date_Show(QString::fromLatin1(c.input), c.mode, c.format), QString::fromLatin1(c.expected));
    }
}

} // namespace
