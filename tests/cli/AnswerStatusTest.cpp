// Standard output on a full disk (/dev/full, where every write fails): a
// command whose exit status is its answer (diff's "same" or "different",
// check's "plays" or "would not play", the backups listed) gives status 2
// and says so, whatever the answer would have been; the other commands
// give 1 as before.

#include "tests/cli/CliRunner.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

struct StatusCase {
    const char* name;
    // "GIG" the gig, "SAME" a copy of it, "OTHER" a file that differs from
    // it, "FOUND" a drive folder that holds all it names, "EMPTY" one that
    // holds nothing.
    std::vector<std::string> args;
    int status;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class FullOutputStatusTest : public ::testing::TestWithParam<StatusCase> {
protected:
    void SetUp() override {
        UpsFixture gig;
        gig.externalStyle(0, "POP1", 255);
        gig.writeTo(dir_ / "gig.ups");
        UpsFixture other;
        other.tempo(5, 99).writeTo(dir_ / "other.ups");
        fs::create_directories(dir_ / "found");
        fs::create_directories(dir_ / "empty");
        std::ofstream(dir_ / "found" / "POP1.STL") << "style";
        // A change leaves a backup of the gig for `backups` to list.
        ASSERT_EQ(runCli({"set-eq", (dir_ / "gig.ups").string(), "--low-gain", "5db"}).status, 0);
        fs::copy_file(dir_ / "gig.ups", dir_ / "same.ups");
    }

    std::string argument(const std::string& arg) const {
        if (arg == "GIG" || arg == "SAME" || arg == "OTHER") {
            std::string name = arg == "GIG" ? "gig" : arg == "SAME" ? "same" : "other";
            return (dir_ / (name + ".ups")).string();
        }
        if (arg == "FOUND" || arg == "EMPTY") {
            return "Floppy=" + (dir_ / (arg == "FOUND" ? "found" : "empty")).string();
        }
        return arg;
    }

    ScopedDataHome home_;
    TempDir dir_;
};

TEST_P(FullOutputStatusTest, AFailedWriteIsReportedWithItsOwnStatus) {
    std::vector<std::string> args{"-c", "exec \"$0\" \"$@\" >/dev/full", RELINKOR_CLI_PATH};
    for (const std::string& arg : GetParam().args) {
        args.push_back(argument(arg));
    }

    const ProcessRun run = runProgram("/bin/sh", args);

    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_EQ(run.err, "relinkor-cli: cannot write to standard output\n");
}

const StatusCase kStatusCases[] = {
    {"DiffOfTheSame", {"diff", "SAME", "SAME"}, 2},
    {"DiffOfEqualFiles", {"diff", "GIG", "SAME"}, 2},
    {"DiffOfDifferentFiles", {"diff", "GIG", "OTHER"}, 2},
    {"DiffAsJson", {"diff", "GIG", "SAME", "--json"}, 2},
    {"CheckThatFindsAll", {"check", "GIG", "--drive", "FOUND"}, 2},
    {"CheckWithProblems", {"check", "GIG", "--drive", "EMPTY", "--tsv"}, 2},
    {"Backups", {"backups", "GIG"}, 2},
    {"BackupsAsJson", {"backups", "GIG", "--json"}, 2},
    {"Show", {"show", "GIG"}, 1},
    {"List", {"list", "GIG", "--tsv"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Commands, FullOutputStatusTest, ::testing::ValuesIn(kStatusCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
