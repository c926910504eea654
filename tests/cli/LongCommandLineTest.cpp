// Commands over more files than a short command line names: every name
// reaches the command, in its order, whatever stands around the names, and a
// line the parser refuses is refused with every word the user gave.

#include "tests/cli/CliRunner.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <regex>

namespace relinkor::testing {
namespace {

class LongCommandLineTest : public ::testing::Test {
protected:
    LongCommandLineTest() {
        std::filesystem::create_directory(zip_);
        for (std::size_t i = 0; i < 48; ++i) {
            UpsFixture fixture;
            fixture.externalStyle(i % 192, "S" + std::to_string(i), 5);
            names_.push_back((dir_ / ("gig" + std::to_string(i) + ".ups")).string());
            fixture.writeTo(names_.back());
        }
    }

    /// The "path" of each element of a --json array, in order.
    static std::vector<std::string> jsonPaths(const std::string& json) {
        static const std::regex path("\n  \\{\"path\": \"([^\"]*)\"");
        std::vector<std::string> paths;
        for (auto it = std::sregex_iterator(json.begin(), json.end(), path);
             it != std::sregex_iterator(); ++it) {
            paths.push_back((*it)[1]);
        }
        return paths;
    }

    static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    std::vector<std::string> names(std::size_t from, std::size_t to) const {
        return {names_.begin() + static_cast<std::ptrdiff_t>(from),
                names_.begin() + static_cast<std::ptrdiff_t>(to)};
    }

    TempDir dir_;
    std::filesystem::path zip_ = dir_ / "zip";
    std::vector<std::string> names_;
};

TEST_F(LongCommandLineTest, EveryNameReachesTheCommandInItsOrder) {
    const std::string drive = "ZIP=" + zip_.string();
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status; // check answers 1: the drive lacks the styles the files link to
    } rows[] = {
        {"NamesAfterTheOptions", joined({{"show", "--json"}, names(0, 48)}), 0},
        {"NamesBeforeTheOptions", joined({{"show"}, names(0, 48), {"--json"}}), 0},
        {"NamesAfterAnOptionsValue", joined({{"check", "--json", "--drive", drive}, names(0, 48)}),
         1},
        {"OptionsAmongTheNames",
         joined({{"check"},
                 names(0, 20),
                 {"--json"},
                 names(20, 40),
                 {"--drive", drive},
                 names(40, 48)}),
         1},
        {"NamesAfterTheEndOfOptions", joined({{"show", "--json", "--"}, names(0, 48)}), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = runCli(row.args);
        EXPECT_EQ(run.status, row.status) << run.err;
        EXPECT_EQ(jsonPaths(run.out), names_);
    }
}

// A word among the names that the parser takes for itself, or a command of
// one file given many, is read as on a short line.
TEST_F(LongCommandLineTest, WordsAmongTheNamesAreReadAsOnAShortLine) {
    const CliRun commandName =
        runCli(joined({{"show", "--json"}, names(0, 40), {"list"}, names(40, 48)}));
    EXPECT_EQ(commandName.status, 1);
    EXPECT_NE(commandName.err.find("list: Cannot open the file"), std::string::npos)
        << commandName.err;
    EXPECT_EQ(jsonPaths(commandName.out), names_);

    const CliRun oneFile = runCli(joined({{"backups"}, names(0, 48)}));
    EXPECT_EQ(oneFile.status, 2);
    for (const std::string& extra : names(1, 48)) {
        EXPECT_NE(oneFile.err.find(extra), std::string::npos) << extra;
    }
    EXPECT_EQ(oneFile.err.find('\x01'), std::string::npos) << oneFile.err;

    const CliRun emptyName = runCli(joined({{"show"}, names(0, 40), {""}, names(40, 48)}));
    EXPECT_EQ(emptyName.status, 2);
    EXPECT_NE(emptyName.err.find("No file name was given"), std::string::npos) << emptyName.err;
}

} // namespace
} // namespace relinkor::testing
