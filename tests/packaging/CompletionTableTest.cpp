// The table of relinkor-cli's command line that the shell completions are
// written from: what a row means, the rows it refuses, each named by its
// line, before they could become broken shell code, and how relinkor-cli's
// own definitions describe its commands and options.

#include "packaging/texts/CompletionTable.h"

#include <cctype>
#include <functional>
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

std::vector<std::string> namesOf(const std::vector<CompletionOption>& options) {
    std::vector<std::string> names;
    for (const CompletionOption& option : options) {
        names.push_back(option.name);
    }
    return names;
}

TEST(CompletionTable, ReadsTheCommandsOfAGroupAfterTheGroup) {
    const CompletionTable table = parseCompletionTable({
        "relinkor-cli: --help",
        "show ups: --help --drive",
        "library: --help",
        "library add dir...: --help --drive",
        "library copies ups: --help",
        "* --drive = ID0 ZIP =dir",
        "library add --drive = ID0 ZIP",
    });
    // Four, not five: the relinkor-cli row describes the program and makes no command. The
    // assertion must stop the test on a shorter table, since commands[2] and commands[3] are read
    // below.
    ASSERT_EQ(table.commands.size(), 4u);
    const CompletionCommand& add = table.commands[2];
    EXPECT_EQ(add.name, "library add");
    EXPECT_EQ(add.group(), "library");
    EXPECT_EQ(add.ownName(), "add");
    EXPECT_EQ(add.arguments, (std::vector<CompletionKind>{CompletionKind::Folder}));
    EXPECT_TRUE(add.moreArguments);
    EXPECT_EQ(table.commands[3].arguments, (std::vector<CompletionKind>{CompletionKind::UpsFile}));
    std::vector<std::string> top;
    // topCommands leaves out library add and library copies, which commandsOf("library") returns;
    // library itself counts as a top command, and show, which has no subcommands, gives an empty
    // list.
    for (const CompletionCommand* command : table.topCommands()) {
        top.push_back(command->name);
    }
    EXPECT_EQ(top, (std::vector<std::string>{"show", "library"}));
    EXPECT_EQ(table.commandsOf("library").size(), 2u);
    EXPECT_TRUE(table.commandsOf("show").empty());
    // The group's command has a row of its own for --drive: a target alone.
    ASSERT_NE(table.valuesOf(add, "--drive"), nullptr);
    EXPECT_EQ(table.valuesOf(add, "--drive")->kind, CompletionKind::Words);
    // show has no row of its own for --drive, so the lookup falls back to the * row, whose =dir
    // makes the kind WordAndFolder.
    EXPECT_EQ(table.valuesOf(table.commands[0], "--drive")->kind, CompletionKind::WordAndFolder);
}

TEST(CompletionTable, ReadsCommandsArgumentsOptionsAndValues) {
    const CompletionTable table = parseCompletionTable(kTable);
    EXPECT_EQ(namesOf(table.programOptions), (std::vector<std::string>{"--help", "--version"}));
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
    // Null for two reasons: export has --quiet but no row gives it values, and show has no such
    // option at all. A caller must check the pointer before reading it.
    EXPECT_EQ(table.valuesOf(exportCommand, "--quiet"), nullptr);
    EXPECT_EQ(table.valuesOf(show, "--quiet"), nullptr);
}

struct ValueRow {
    const char* name;
    std::string row;
    CompletionKind kind;
    std::vector<std::string> words;
};

// GoogleTest finds this overload through the type's namespace, so it must stay beside ValueRow;
// without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ValueRow& c, std::ostream* os) {
    *os << c.name;
}

class CompletionTableValues : public ::testing::TestWithParam<ValueRow> {};

TEST_P(CompletionTableValues, TakeTheirKindAndWords) {
    std::vector<std::string> lines = kTable;
    // For show's --to, kTable has only the row for every command, so the pushed row is the
    // command's own and wins although it comes last; the lookup below returns it and not ID0 ZIP.
    lines.push_back(GetParam().row);
    const CompletionTable table = parseCompletionTable(lines);
    const CompletionValues* values = table.valuesOf(table.commands[0], "--to");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->kind, GetParam().kind);
    EXPECT_EQ(values->words, GetParam().words);
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so other characters
// become underscores: "a UPS file" gives a_UPS_file. Names within one suite must still differ
// after this, since duplicates are refused.
std::string caseName(std::string name) {
    for (char& c : name) {
        // The cast keeps a char with a negative value out of isalnum, whose behaviour is undefined
        // for it.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// The separator and the words decide the kind: spaces give Words, commas WordList, and words
// followed by =dir WordAndFolder, with dir left out of the words. A lone dir, ups, backup or text
// names a kind and leaves the words empty, while a lone a is a list of one word.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompletionTableValues,
    ::testing::Values(ValueRow{"words", "show --to = a b", CompletionKind::Words, {"a", "b"}},
                      ValueRow{"one word", "show --to = a", CompletionKind::Words, {"a"}},
                      ValueRow{"a list apart by commas",
                               "show --to = styles,midis,dls",
                               CompletionKind::WordList,
                               {"styles", "midis", "dls"}},
                      ValueRow{"a word and a folder",
                               "show --to = ID0 ZIP =dir",
                               CompletionKind::WordAndFolder,
                               {"ID0", "ZIP"}},
                      ValueRow{"a folder", "show --to = dir", CompletionKind::Folder, {}},
                      ValueRow{"a UPS file", "show --to = ups", CompletionKind::UpsFile, {}},
                      ValueRow{"a backup", "show --to = backup", CompletionKind::Backup, {}},
                      ValueRow{"text", "show --to = text", CompletionKind::Text, {}}),
    [](const auto& row) { return caseName(row.param.name); });

/// relinkor-cli as the table kTable describes it: show and export with
/// their options.
CommandLineHelp helpOfTheTable() {
    // Must name the same commands and options as kTable, as describeCompletionTable throws on a
    // difference either way. After its name, an option holds its short names, its help, whether it
    // is repeatable and the options it excludes.
    CommandLineHelp help;
    help.programOptions = {{"--help", {"-h"}, "Print this help", false, {}},
                           {"--version", {}, "Display the version", false, {}}};
    help.commands = {
        {"show",
         "Show the file",
         {{"--help", {"-h"}, "Print this help", false, {}},
          {"--to", {}, "The new link: ID0 or ZIP", true, {}}},
         {}},
        {"export",
         "Export; to a workbook",
         {{"--help", {"-h"}, "Print this help", false, {}},
          {"--to", {}, "The folder", false, {}},
          {"--quiet", {"-q"}, "Print nothing", false, {"--verbose"}}},
         {}},
    };
    return help;
}

TEST(CompletionTable, TakesTheHelpOfEachCommandAndOption) {
    CompletionTable table = parseCompletionTable(kTable);
    // Changes the parsed table in place. The rows hold long names only, so the lookup by -q below
    // works only once this call has brought in the short names.
    describeCompletionTable(table, helpOfTheTable());
    const CompletionCommand& exportCommand = table.commands[1];
    EXPECT_EQ(exportCommand.help, "Export; to a workbook");
    const CompletionOption* quiet = exportCommand.option("-q");
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(quiet->name, "--quiet");
    EXPECT_EQ(quiet->help, "Print nothing");
    EXPECT_EQ(quiet->excludes, (std::vector<std::string>{"--verbose"}));
    EXPECT_FALSE(quiet->repeatable);
    EXPECT_TRUE(table.commands[0].option("--to")->repeatable);
    EXPECT_EQ(table.programOptions[0].shortNames, (std::vector<std::string>{"-h"}));
    // A short name finds the option's values as its long name does.
    ASSERT_NE(table.valuesOf(exportCommand, "--to"), nullptr);
    EXPECT_EQ(table.valuesOf(exportCommand, "-q"), nullptr);
}

// One change to a help that otherwise matches kTable, with the whole message expected for it. Each
// case makes a single difference, because the exception can report only one.
struct HelpMismatch {
    const char* name;
    std::function<void(CommandLineHelp&)> change;
    std::string message;
};

void PrintTo(const HelpMismatch& c, std::ostream* os) {
    *os << c.name;
}

class CompletionTableAgainstHelp : public ::testing::TestWithParam<HelpMismatch> {};

TEST_P(CompletionTableAgainstHelp, RefusesWhatOnlyOneOfThemHas) {
    CompletionTable table = parseCompletionTable(kTable);
    CommandLineHelp help = helpOfTheTable();
    GetParam().change(help);
    try {
        describeCompletionTable(table, help);
        // By default FAIL returns from the test instead of throwing, so the handler below does not
        // take it for the expected error.
        FAIL() << "the table was described";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

// pop_back drops the last entry, so these cases rest on the order in helpOfTheTable: --quiet for
// export's options, --version for the program, export for the commands.
INSTANTIATE_TEST_SUITE_P(
    Help, CompletionTableAgainstHelp,
    ::testing::Values(
        HelpMismatch{"an option relinkor-cli lacks",
                     [](CommandLineHelp& help) { help.commands[1].options.pop_back(); },
                     "relinkor-cli export has no option --quiet"},
        HelpMismatch{"an option the table lacks",
                     [](CommandLineHelp& help) {
                         help.commands[0].options.push_back({"--json", {}, "JSON", false, {}});
                     },
                     "the table lacks the option --json of relinkor-cli show"},
        HelpMismatch{"a program option relinkor-cli lacks",
                     [](CommandLineHelp& help) { help.programOptions.pop_back(); },
                     "relinkor-cli has no option --version"},
        HelpMismatch{"a command relinkor-cli lacks",
                     [](CommandLineHelp& help) { help.commands.pop_back(); },
                     "relinkor-cli has no command export"},
        HelpMismatch{"a command the table lacks",
                     [](CommandLineHelp& help) {
                         help.commands.push_back({"check", "Check", {}, {}});
                     },
                     "the table has no row for the command check"}),
    [](const auto& row) { return caseName(row.param.name); });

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

// Some rows are close to good ones: --quiet exists, but only for export, so show may not give it
// values, and show ups repeats a command although kTable has it with ups... instead. The value "a
// b" is split at its space, quotes or not, so the message names only the first part. A row with
// neither a colon nor an equals sign fits no form.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompletionTableRefuses,
    ::testing::Values(
        RefusedRow{"an unknown kind of argument", "check folder: --help",
                   "\"folder\" is no kind of argument (ups, file, dir or command)"},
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
    [](const auto& row) { return caseName(row.param.name); });

} // namespace
} // namespace relinkor::testing
