// The table of relinkor-cli's command line that the shell completions are
// written from: what a row means, and the rows it refuses, each named by its
// line, before they could become broken shell code.

#include "packaging/texts/CompletionTable.h"

#include <cctype>
#include <gtest/gtest.h>
#include <stdexcept>

namespace relinkor::testing {
namespace {

const std::vector<std::string> kTable = {
    "# the program, then two commands",
    "relinkor-cli: --help --version",
    "",
    "show ups...: --help --to",
    "export ups file: --help --to --quiet",
    "* --to = ID0 ZIP",
    "export --to = dir",
};

TEST(CompletionTable, ReadsCommandsArgumentsOptionsAndValues) {
    const CompletionTable table = parseCompletionTable(kTable);
    EXPECT_EQ(table.programOptions, (std::vector<std::string>{"--help", "--version"}));
    ASSERT_EQ(table.commands.size(), 2u);
    const CompletionCommand& show = table.commands[0];
    const CompletionCommand& exportCommand = table.commands[1];
    EXPECT_EQ(show.name, "show");
    EXPECT_EQ(show.arguments, (std::vector<CompletionKind>{CompletionKind::UpsFile}));
    EXPECT_TRUE(show.moreArguments);
    EXPECT_EQ(exportCommand.arguments,
              (std::vector<CompletionKind>{CompletionKind::UpsFile, CompletionKind::AnyFile}));
    EXPECT_FALSE(exportCommand.moreArguments);

    // A command's own row comes before the row for every command.
    const CompletionValues* showTo = table.valuesOf(show, "--to");
    ASSERT_NE(showTo, nullptr);
    EXPECT_EQ(showTo->kind, CompletionKind::Words);
    EXPECT_EQ(showTo->words, (std::vector<std::string>{"ID0", "ZIP"}));
    const CompletionValues* exportTo = table.valuesOf(exportCommand, "--to");
    ASSERT_NE(exportTo, nullptr);
    EXPECT_EQ(exportTo->kind, CompletionKind::Folder);
    EXPECT_EQ(table.valuesOf(exportCommand, "--quiet"), nullptr);
    EXPECT_EQ(table.valuesOf(show, "--quiet"), nullptr);
}

TEST(CompletionTable, AFilledInPlaceholderOfSeveralRowsCountsAsItsLine) {
    std::vector<std::string> lines = kTable;
    lines.push_back("* --quiet = a b\n* --bogus = c");
    try {
        parseCompletionTable(lines);
        FAIL() << "a value row for an option of no command was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "line 8: --bogus is an option of no command *");
    }
}

struct RefusedRow {
    const char* name;
    std::string row;
    std::string message;
};

void PrintTo(const RefusedRow& c, std::ostream* os) {
    *os << c.name;
}

class CompletionTableRefuses : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(CompletionTableRefuses, TheRowNamingItsLine) {
    std::vector<std::string> lines = kTable;
    lines.push_back(GetParam().row);
    try {
        parseCompletionTable(lines);
        FAIL() << "the row was taken: " << GetParam().row;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "line 8: " + GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CompletionTableRefuses,
    ::testing::Values(
        RefusedRow{"an unknown kind of argument", "check folder: --help",
                   "\"folder\" is no kind of argument (ups, file or command)"},
        RefusedRow{"more arguments before the last", "diff ups... ups: --help",
                   "only the last argument can be \"...\""},
        RefusedRow{"a command twice", "show ups: --help", "the command show has a row already"},
        RefusedRow{"a short option", "check ups: -h", "\"-h\" is no long option"},
        RefusedRow{"values of an option the command lacks", "show --quiet = a",
                   "--quiet is an option of no command show"},
        RefusedRow{"values of an unknown command", "shwo --to = a",
                   "--to is an option of no command shwo"},
        RefusedRow{"a value that would end the shell's quotes", "* --to = it's",
                   "\"it's\" is not a plain word"},
        RefusedRow{"a value with a space in quotes", "* --to = \"a b\"",
                   "\"\"a\" is not a plain word"},
        RefusedRow{"an option without values", "* --to = ", "the option --to has no values"},
        RefusedRow{"a row of neither form", "show --help",
                   "a row is \"COMMAND ARGUMENT...: "
                   "OPTION...\" or \"COMMAND OPTION = "
                   "VALUE...\""}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

} // namespace
} // namespace relinkor::testing
