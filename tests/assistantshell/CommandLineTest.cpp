#include "assistant/shell/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    const char *commandLine;
    const char *name;
    bool passwordDropped;
};

void PrintTo(const CommandLineCase &c, std::ostream *out) { *out << '"' << c.commandLine << '"'; }

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, ParsesOnlyTheUserForm) {
    const CommandLineCase &c = GetParam();
    const CommandLineUser parsed = CommandLine_Parse(QString::fromUtf8(c.commandLine));
    EXPECT_EQ(parsed.name, QString::fromUtf8(c.name));
    EXPECT_EQ(parsed.passwordDropped, c.passwordDropped);
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineTable, ::testing::Values(
    CommandLineCase{"-user:bob|", "bob", false},
    CommandLineCase{"-user:bob?secret|", "bob", true},
    CommandLineCase{"-user:Anne Marie|", "Anne Marie", false},
    CommandLineCase{"-user:bob?|", "bob", true},
    CommandLineCase{"-user:bob", "", false},
    CommandLineCase{"x-user:bob|", "", false},
    CommandLineCase{" -user:bob|", "", false},
    CommandLineCase{"-user:|", "", false},
    CommandLineCase{"-user:?pw|", "", true},
    CommandLineCase{"-USER:bob|", "", false},
    CommandLineCase{"", "", false}),
    [](const ::testing::TestParamInfo<CommandLineCase> &info) { return "case" + std::to_string(info.index); });

TEST(CommandLine, TheWarningNeverHoldsThePassword) {
    AssistantAppSettings app;
    testing::internal::CaptureStderr();
    Prog_GetCommandLine({QStringLiteral("-user:bob?hunter2|")}, app);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.CommandLineUser, QStringLiteral("bob"));
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written.find("hunter2"), std::string::npos);
}

TEST(CommandLine, ArgumentsAreReadAsOneLine) {
    AssistantAppSettings app;
    Prog_GetCommandLine({QStringLiteral("-user:Anne"), QStringLiteral("Marie|")}, app);
    EXPECT_EQ(app.CommandLineUser, QStringLiteral("Anne Marie"));
    Prog_GetCommandLine({}, app);
    EXPECT_TRUE(app.CommandLineUser.isEmpty());
}

} // namespace
