// The command line as the parser reads it over many files: long runs of
// plain words stand as their first word and one stand-in, and the names a
// stand-in took the place of come back, in their order, from argv itself.

#include "cli/CondensedCommandLine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace relinkor::cli {
namespace {

using Words = std::vector<std::string>;

Words names(const std::string& stem, std::size_t count) {
    Words words;
    for (std::size_t i = 0; i < count; ++i) {
        words.push_back(stem + std::to_string(i) + ".ups");
    }
    return words;
}

Words joined(std::initializer_list<Words> parts) {
    Words all;
    for (const Words& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::vector<const char*> argvOf(const Words& words) {
    std::vector<const char*> argv;
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    return argv;
}

const Words kCommands{"show", "list"};

// Each row: the whole line, how many words the parser is handed, and which
// of its words are FILE... (from `firstName` on): expanded, they must be the
// line's own names, in order.
TEST(CondensedCommandLineTest, LongRunsComeBackAsTheirNames) {
    const std::size_t many = CondensedCommandLine::kLeastRun + 8;
    const std::size_t few = CondensedCommandLine::kLeastRun - 1;
    const struct {
        const char* name;
        Words line;
        std::size_t parsedWords;
        std::size_t firstName; // in the whole line
    } rows[] = {
        {"ManyNames", joined({{"relinkor-cli", "show"}, names("a", many)}), 4, 2},
        {"FewNamesStayAsTheyAre", joined({{"relinkor-cli", "show"}, names("a", few)}), few + 2, 2},
        {"AfterAnOptionAndItsValue",
         joined({{"relinkor-cli", "check", "--drive", "ZIP=/media/zip"}, names("a", many)}), 5, 4},
        {"OptionsBetweenTwoRuns",
         joined({{"relinkor-cli", "list"}, names("a", many), {"--json"}, names("b", many)}), 7, 2},
        {"ACommandsNameEndsARun",
         joined({{"relinkor-cli", "show"}, names("a", many), {"list"}, names("b", many)}), 7, 2},
        {"StandardInputEndsARun",
         joined({{"relinkor-cli", "show"}, names("a", many), {"-"}, names("b", many)}), 7, 2},
        {"AnEmptyNameEndsARun",
         joined({{"relinkor-cli", "show"}, names("a", many), {""}, names("b", many)}), 7, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto argv = argvOf(row.line);
        const CondensedCommandLine line(static_cast<int>(argv.size()), argv.data(), kCommands);
        ASSERT_EQ(static_cast<std::size_t>(line.argc()), row.parsedWords);
        EXPECT_EQ(line.condensesAny(), row.parsedWords < row.line.size());
        const std::size_t firstParsed = row.firstName; // the words before are never condensed
        Words parsed(line.argv() + firstParsed, line.argv() + line.argc());
        // What the parser would not take as FILE...: options and their values.
        parsed.erase(std::remove_if(parsed.begin(), parsed.end(),
                                    [](const std::string& w) { return w == "--json"; }),
                     parsed.end());
        Words given(row.line.begin() + static_cast<std::ptrdiff_t>(row.firstName), row.line.end());
        given.erase(std::remove(given.begin(), given.end(), "--json"), given.end());
        const auto expanded = line.expanded(parsed);
        ASSERT_TRUE(expanded.has_value());
        EXPECT_EQ(Words(expanded->begin(), expanded->end()), given);
    }
}

// A stand-in the parser gave to anything but FILE... (an option's value, a
// second positional) is not among FILE's values: the line must be parsed
// whole, and so is one with a word that begins as a stand-in does.
TEST(CondensedCommandLineTest, AStandInMissingFromTheNamesIsNoExpansion) {
    const std::size_t many = CondensedCommandLine::kLeastRun + 8;
    const Words line =
        joined({{"relinkor-cli", "show"}, names("a", many), {"-x"}, names("b", many)});
    const auto argv = argvOf(line);
    const CondensedCommandLine condensed(static_cast<int>(argv.size()), argv.data(), kCommands);
    ASSERT_EQ(condensed.argc(), 7);
    const Words parsed(condensed.argv() + 2, condensed.argv() + condensed.argc());
    const struct {
        const char* name;
        Words values;
    } rows[] = {
        {"FirstRunsStandInElsewhere", {parsed[0], parsed[3], parsed[4]}},
        {"SecondRunsStandInElsewhere", {parsed[0], parsed[1], parsed[3]}},
        {"AStandInTwice", {parsed[0], parsed[1], parsed[1], parsed[3], parsed[4]}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(condensed.expanded(row.values).has_value());
    }
}

TEST(CondensedCommandLineTest, AWordThatBeginsAsAStandInLeavesTheLineWhole) {
    const std::size_t many = CondensedCommandLine::kLeastRun + 8;
    Words line = joined({{"relinkor-cli", "show"}, names("a", many)});
    const auto probe = argvOf(line);
    const CondensedCommandLine condensed(static_cast<int>(probe.size()), probe.data(), kCommands);
    ASSERT_TRUE(condensed.condensesAny());
    const std::string standIn = condensed.argv()[3];
    line.push_back(standIn);
    line.push_back(standIn + "x");
    const auto argv = argvOf(line);
    const CondensedCommandLine whole(static_cast<int>(argv.size()), argv.data(), kCommands);
    EXPECT_FALSE(whole.condensesAny());
    EXPECT_EQ(Words(whole.argv(), whole.argv() + whole.argc()), line);
    const Words values(line.begin() + 2, line.end());
    const auto expanded = whole.expanded(values);
    ASSERT_TRUE(expanded.has_value());
    EXPECT_EQ(Words(expanded->begin(), expanded->end()), values);
}

} // namespace
} // namespace relinkor::cli
