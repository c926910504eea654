// The drive folders a command looks in are listed once for all the files it
// is given, whatever looks in them: the check, the look-up a relink makes
// before it writes, the choice of the memories a drive lacks. The commands
// run in this process, over a file system that records the listings.

#include "cli/CommandLineParse.h"
#include "cli/CommandList.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 3;

/// A command line; FILES stands for the gigs, <FLOPPY> and <ZIP> for the folders.
struct ListingCase {
    const char* name;
    std::vector<std::string> args;
};

class FolderListingTest : public ::testing::TestWithParam<ListingCase> {
protected:
    FolderListingTest() {
        UpsFixture fixture;
        fixture.externalStyle(0, "POP1", 255).externalStyle(1, "BALLAD2", 5).song(2, "INTRO", 255);
        for (int file = 0; file < kFiles; ++file) {
            gigs.push_back(dir / ("gig" + std::to_string(file) + ".ups"));
            fixture.writeTo(gigs.back());
        }
        make(floppy, {"POP1.STL", "INTRO.MID"});
        make(zip, {"BALLAD2.STL", "POP1.STL"});
    }

    static void make(const fs::path& folder, const std::vector<std::string>& files) {
        fs::create_directories(folder);
        for (const std::string& name : files) {
            std::ofstream(folder / name, std::ios::binary) << "bytes of " << name;
        }
    }

    /// The case's command line, its placeholders filled in.
    std::vector<std::string> commandLine(const ListingCase& c) const {
        std::vector<std::string> args{"relinkor-cli"};
        for (std::string arg : c.args) {
            if (arg == "FILES") {
                for (const fs::path& gig : gigs) {
                    args.push_back(gig.string());
                }
                continue;
            }
            for (const auto& [placeholder, folder] :
                 {std::pair{"<FLOPPY>", floppy}, {"<ZIP>", zip}}) {
                if (const auto at = arg.find(placeholder); at != std::string::npos) {
                    arg.replace(at, std::string(placeholder).size(), folder.string());
                }
            }
            args.push_back(arg);
        }
        return args;
    }

    /// Runs the command line in this process; the folders it listed, each
    /// with its count.
    std::map<fs::path, int> listings(const ListingCase& c) {
        std::vector<std::string> args = commandLine(c);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        CLI::App app;
        const auto commands = cli::makeCommands();
        for (const auto& command : commands) {
            command->addTo(app);
        }
        cli::Command* command =
            cli::parseCommandLine(app, commands, static_cast<int>(argv.size()), argv.data());
        RecordingFileSystem recording;
        std::ostringstream out;
        std::ostringstream err;
        command->run(out, err);
        EXPECT_EQ(err.str(), "");
        std::map<fs::path, int> listed;
        for (const FileCall& call : recording.calls()) {
            if (call.op == FileCall::Op::List) {
                ++listed[call.path];
            }
        }
        return listed;
    }

    TempDir dir;
    fs::path floppy = dir / "floppy";
    fs::path zip = dir / "zip";
    std::vector<fs::path> gigs;
};

TEST_P(FolderListingTest, EachFolderIsListedOnceForAllTheFiles) {
    EXPECT_EQ(listings(GetParam()), (std::map<fs::path, int>{{floppy, 1}, {zip, 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FolderListingTest,
    ::testing::Values(
        ListingCase{"Check",
                    {"check", "FILES", "--drive", "Floppy=<FLOPPY>", "--drive", "ZIP=<ZIP>"}},
        ListingCase{
            "CheckTabSeparated",
            {"check", "--tsv", "FILES", "--drive", "Floppy=<FLOPPY>", "--drive", "ZIP=<ZIP>"}},
        ListingCase{"RelinkLookingUpTheNewDrive",
                    {"relink-styles", "FILES", "--to", "ZIP", "--dry-run", "--drive", "ZIP=<ZIP>",
                     "--drive", "Floppy=<FLOPPY>"}},
        ListingCase{"RelinkWhatADriveLacks",
                    {"relink-styles", "FILES", "--to", "ZIP", "--only-missing-on", "Floppy",
                     "--dry-run", "--drive", "Floppy=<FLOPPY>", "--drive", "ZIP=<ZIP>"}}),
    [](const ::testing::TestParamInfo<ListingCase>& row) { return row.param.name; });

} // namespace
} // namespace relinkor::testing
