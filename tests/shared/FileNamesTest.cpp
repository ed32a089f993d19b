#include "shared/files/FileNames.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>

TEST(FileNames, ValidNames) {
    for (const char *name : {"bob", "Bob Smith", "a.b", ".hidden", "Übungen 3", "x..y", "€uro"})
        EXPECT_TRUE(FileName_IsValid(QString::fromUtf8(name))) << name;
}

TEST(FileNames, RefusedNames) {
    const QString refused[] = {
        "",       ".",      "..",     "...",    " ",       ". .",     "a/b",    "a\\b",
        "a*",     "a\"b",   "a?",     "a<b",    "a>b",     "a:b",     "a|b",    "a\tb",
        "a\nb",   QString(QChar(0x7F)),         QStringLiteral("\u0416uk"), QString(256, u'x'),
    };
    for (const QString &name : refused)
        EXPECT_FALSE(FileName_IsValid(name)) << name.toStdString();
    EXPECT_TRUE(FileName_IsValid(QString(255, u'x')));
    EXPECT_FALSE(FileName_IsValid(QString(128, u'\u00e4'))); // 256 bytes on disk
}

TEST(FileNames, RefusedCharacters) {
    const std::pair<QChar, bool> cases[] = {
        {u'/', true},  {u'\\', true}, {u'*', true},           {u'"', true},           {u'?', true},
        {u'<', true},  {u'>', true},  {u':', true},           {u'|', true},           {u'\t', true},
        {QChar(0x7F), true},          {QChar(0x81), true},    {QChar(0x0416), true},  {QChar(0xD83D), true},
        {u'a', false}, {u' ', false}, {u'.', false},          {QChar(0x00DC), false}, {QChar(0x20AC), false},
    };
    for (const auto &[c, refused] : cases)
        EXPECT_EQ(FileName_IsRefusedChar(c), refused) << int(c.unicode());
}
