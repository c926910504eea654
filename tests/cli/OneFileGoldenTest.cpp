// With one FILE, every command prints exactly what it printed before the
// commands took many files, apart from the "Backup: PATH" line after an
// edit's done message: scripts read these outputs. The expected outputs
// are kept byte for byte in tests/cli/golden/; RELINKOR_WRITE_GOLDEN=1 writes
// them afresh from the current binary (for a deliberate change only).

#include "core/backups/BackupStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace relinkor::testing {
namespace {

/// A file with something in every column: styles on three drives, songs on
/// two, a Latin name, a control byte in a name, an equalizer off the defaults.
UpsFixture goldenFixture() {
    UpsFixture f;
    f.externalStyle(0, "POP1", 5).externalStyle(1, "BALLAD", 255).externalStyle(70, "JAZZ", 3);
    f.externalStyle(191, "LAST", 5).song(2, "SONG1", 3).song(3, "SONG2", 6);
    f.performanceName(5, "Caf\xE9").performanceName(6, "A\tB").tempo(7, 255);
    f.equalizer(0, 1, 61, 0, 70);
    return f;
}

struct GoldenCase {
    const char* name;
    std::vector<std::string> args; // "FILE" stands for the file's path, gigs/gig.ups
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OneFileGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(OneFileGoldenTest, PrintsTheSameBytesAsBefore) {
    const auto& c = GetParam();
    TempDir dir;
    // A path with a folder, as given, run where it leads: `show` names the
    // file by it.
    const std::string given = "gigs/gig.ups";
    const auto path = dir / given;
    std::filesystem::create_directory(dir / "gigs");
    goldenFixture().writeTo(path);
    std::vector<std::string> args = c.args;
    for (auto& arg : args) {
        if (arg == "FILE") {
            arg = given;
        }
    }

    ScopedDataHome home;

    ProgramOptions options;
    options.workingFolder = dir.path();
    const CliRun run = runProgram(RELINKOR_CLI_PATH, args, options);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // An edit saves the file first and says where, on its second line; the
    // rest is as it was.
    std::string out = run.out;
    const auto backups = BackupStore(home.backupsRoot()).list(path);
    if (!backups.empty()) {
        ASSERT_EQ(backups.size(), 1u);
        const std::string line = "Backup: " + backups.front().path.string() + "\n";
        const auto second = out.find('\n') + 1;
        ASSERT_EQ(out.compare(second, line.size(), line), 0) << out;
        out.erase(second, line.size());
    }
    const std::filesystem::path golden =
        std::filesystem::path(RELINKOR_GOLDEN_DIR) / (std::string(c.name) + ".out");
    const char* write = std::getenv("RELINKOR_WRITE_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream(golden, std::ios::binary) << out;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
    EXPECT_EQ(out, readText(golden));
}

const GoldenCase kGoldenCases[] = {
    {"Show", {"show", "FILE"}},
    {"List", {"list", "FILE"}},
    {"ListTsv", {"list", "FILE", "--tsv"}},
    {"RelinkStyles", {"relink-styles", "FILE", "--to", "ZIP"}},
    {"RelinkStylesDryRun", {"relink-styles", "FILE", "--to", "Floppy", "--dry-run"}},
    {"RelinkMidis", {"relink-midis", "FILE", "--to", "ID3"}},
    {"RelinkMidisDryRun", {"relink-midis", "FILE", "--dry-run", "--to", "ID0"}},
    {"SetEq", {"set-eq", "FILE", "--low-gain", "-3db", "--high-freq", "6kHz"}},
    {"SetEqDryRun", {"set-eq", "FILE", "--dry-run"}},
};

INSTANTIATE_TEST_SUITE_P(Commands, OneFileGoldenTest, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
