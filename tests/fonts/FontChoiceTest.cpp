#include "shared/settings/UserSettings.h"
#include "shared/settings/FontChoice.h"
#include "trainer/ui/MainWindowLogic.h"

#include <gtest/gtest.h>

namespace {

const QString Arial = QStringLiteral("Arial");
const QSet<QString> Installed = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("liberation Mono")};

} // namespace

TEST(FontChoice, SizesRunFromSixToThirtySixInStepsOfTwo) {
    const QStringList sizes = FontChoice_SizeEntries();
    ASSERT_EQ(sizes.size(), 16);
    EXPECT_EQ(sizes.first(), QStringLiteral("06"));
    EXPECT_EQ(sizes[2], QStringLiteral("10"));
    EXPECT_EQ(sizes.last(), QStringLiteral("36"));
}

// The default name is offered even where the system only has a stand-in for it.
TEST(FontChoice, NamesAreSortedAndAlwaysHoldTheDefaultName) {
    EXPECT_EQ(FontChoice_NameEntries(Installed, Arial),
              (QStringList{Arial, QStringLiteral("DejaVu Sans"), QStringLiteral("liberation Mono"),
                           QStringLiteral("Liberation Serif")}));
    EXPECT_EQ(FontChoice_NameEntries({Arial, QStringLiteral("Zapf")}, Arial), (QStringList{Arial, QStringLiteral("Zapf")}));
}

TEST(FontChoice, ListIndexIsExactOrTheFirstEntry) {
    const QStringList names = FontChoice_NameEntries(Installed, Arial);
    EXPECT_EQ(FontChoice_ListIndex(names, QStringLiteral("Liberation Serif")), 3);
    EXPECT_EQ(FontChoice_ListIndex(names, QStringLiteral("liberation serif")), 0);
    EXPECT_EQ(FontChoice_ListIndex(names, QStringLiteral("Liberation Serif ")), 0);
    EXPECT_EQ(FontChoice_ListIndex(FontChoice_SizeEntries(), QStringLiteral("8")), 0);
    EXPECT_EQ(FontChoice_ListIndex(FontChoice_SizeEntries(), QStringLiteral("08")), 1);
}

// What a slot opens with, and what the dialog stores when it is applied unchanged.
TEST(FontChoice, SlotOpensWithItsEntriesOrTheFirstOnes) {
    const QStringList names = FontChoice_NameEntries(Installed, Arial);
    const QStringList sizes = FontChoice_SizeEntries();
    struct Case {
        FontSetting slot;
        FontChoice shown;
        FontSetting stored;
    };
    const Case cases[] = {
        {FontSetting(), {0, 2, false, false}, FontSetting()},
        {{QStringLiteral("Liberation Serif"), true, false, 36}, {3, 15, true, false}, {QStringLiteral("Liberation Serif"), true, false, 36}},
        {{QStringLiteral("DejaVu Sans"), false, true, 14}, {1, 4, false, true}, {QStringLiteral("DejaVu Sans"), false, true, 14}},
        // a size the list does not offer opens with "06"
        {{QStringLiteral("DejaVu Sans"), false, false, 11}, {1, 0, false, false}, {QStringLiteral("DejaVu Sans"), false, false, 6}},
        // a font that is not installed opens with the first name
        {{QStringLiteral("Gone Font"), true, true, 12}, {0, 3, true, true}, {Arial, true, true, 12}},
    };
    for (const Case &c : cases) {
        const FontChoice shown = FontChoice_ForSlot(c.slot, names, sizes);
        EXPECT_EQ(shown, c.shown) << qPrintable(c.slot.Name) << " " << c.slot.Size;
        EXPECT_EQ(FontChoice_ToSlot(shown, names, sizes), c.stored) << qPrintable(c.slot.Name) << " " << c.slot.Size;
    }
}

TEST(FontChoice, ChoiceOutsideTheListsStoresTheFirstEntries) {
    const QStringList names = FontChoice_NameEntries(Installed, Arial);
    const FontSetting stored = FontChoice_ToSlot(FontChoice{-1, 99, true, false}, names, FontChoice_SizeEntries());
    EXPECT_EQ(stored, (FontSetting{Arial, true, false, 6}));
}

TEST(FontChoice, UserHasChangedWhenAnySlotDiffersFromTheDefault) {
    const FontSetting standard;
    UserSettings user;
    user.Fonts.fill(standard);
    EXPECT_FALSE(Settings_Font_UserHasChanged(user, standard));
    const FontSetting changed[] = {
        {QStringLiteral("arial"), false, false, 10}, // letter case counts
        {Arial, false, false, 12},
        {Arial, true, false, 10},
        {Arial, false, true, 10},
    };
    for (const FontSetting &font : changed) {
        UserSettings other = user;
        other.Fonts[3] = font;
        EXPECT_TRUE(Settings_Font_UserHasChanged(other, standard)) << qPrintable(font.Name) << " " << font.Size;
    }
}
