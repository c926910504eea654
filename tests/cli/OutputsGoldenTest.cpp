// Every command's text, TSV, JSON and HTML output on a few files made here,
// kept byte for byte in tests/cli/golden/outputs/ with the exit status and
// standard error. Paths below the test's folder read "DIR", below its data home "DATA", the
// disk's free space "FREE". Regenerate them
// with RELINKOR_UPDATE_GOLDEN=1 after a deliberate change of an output.

#include "tests/cli/CliRunner.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace relinkor::testing {
namespace {

/// Styles on three drives and internal ones, songs on two drives, a Latin
/// name, a control byte in a name, an equalizer off the defaults.
UpsFixture gigFixture() {
    UpsFixture f;
    f.externalStyle(0, "POP1", 5).externalStyle(1, "BALLAD", 255).externalStyle(70, "JAZZ", 3);
    f.externalStyle(191, "LAST", 5).song(2, "SONG1", 3).song(3, "SONG2", 6);
    f.performanceName(5, "Caf\xE9").performanceName(6, "A\tB").tempo(7, 255);
    f.equalizer(0, 1, 61, 0, 70).equalizer(8, 200, 1, 1, 1);
    f.diskLinkStyleLink(3, 7).diskLinkStyleLink(4, 2);
    return f;
}

/// The gig file some edits ago: other links, names and an equalizer.
UpsFixture oldFixture() {
    UpsFixture f = gigFixture();
    f.styleLink(0, 2).externalStyle(70, "JAZZ", 5).song(3, "SONG2", 3).tempo(9, 90);
    f.equalizer(10, 1, 1, 1, 1).diskLinkStyleLink(3, 5).performanceName(12, "OLDNAME");
    f.bytes()[1] ^= 0x20;
    return f;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// gig.ups and old.ups; a ZIP folder holding two of the gig's styles and a
/// song, an empty floppy folder.
void layOut(const TempDir& dir) {
    std::filesystem::create_directories(dir / "zip");
    std::filesystem::create_directories(dir / "floppy");
    gigFixture().writeTo(dir / "gig.ups");
    oldFixture().writeTo(dir / "old.ups");
    writeFile(dir / "zip/POP1.STL", std::string(3000, 'p'));
    writeFile(dir / "zip/LAST.STL", std::string(70000, 'l'));
    writeFile(dir / "zip/SONG1.MID", std::string(500, 's'));
}

/// The free space of the disk the test runs on reads "FREE".
std::string withoutFreeSpace(const std::string& text) {
    static const std::regex sentence("and [0-9.]+ (bytes|KB|MB|GB) is free");
    static const std::regex json("\"free_bytes\": [0-9]+");
    return std::regex_replace(std::regex_replace(text, sentence, "and FREE is free"), json,
                              "\"free_bytes\": FREE");
}

/// `text` with the day a set list says it was printed on written as DAY: the
/// golden files hold every other byte, whatever day they are compared on.
std::string withoutPrintDay(const std::string& text) {
    static const std::regex day("printed [0-9]{4}-[0-9]{2}-[0-9]{2}");
    return std::regex_replace(text, day, "printed DAY");
}

struct OutputCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputsGoldenTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(OutputsGoldenTest, PrintsWhatItPrintedWhenTheGoldenFileWasWritten) {
    const auto& c = GetParam();
    TempDir dir;
    layOut(dir);
    ScopedDataHome home;
    ProgramOptions options;
    options.workingFolder = dir.path();
    const CliRun run = runProgram(RELINKOR_CLI_PATH, c.args, options);
    const std::string folder = dir.path().string();
    const std::string data = home.path().string();
    const auto shownPaths = [&](const std::string& text) {
        return withoutPrintDay(
            withoutFreeSpace(replacedAll(replacedAll(text, folder, "DIR"), data, "DATA")));
    };
    const std::string shown = "exit " + std::to_string(run.status) + "\n--- standard output\n" +
                              shownPaths(run.out) + "--- standard error\n" + shownPaths(run.err);
    const auto golden = goldenFor(std::filesystem::path(RELINKOR_GOLDEN_DIR) / "outputs" /
                                      (std::string(c.name) + ".out"),
                                  shown);
    if (updatingGoldenFiles()) {
        return;
    }
    ASSERT_TRUE(golden.has_value()) << c.name;
    EXPECT_EQ(shown, *golden);
}

// clang-format off
const OutputCase kOutputCases[] = {
    {"ShowJson",                {"show", "gig.ups", "--json"}},
    {"ShowTwoFiles",            {"show", "gig.ups", "old.ups"}},
    {"ListJson",                {"list", "gig.ups", "--json"}},
    {"ListHtml",                {"list", "gig.ups", "--html"}},
    {"ListTwoFilesTsv",         {"list", "--tsv", "gig.ups", "old.ups"}},
    {"RelinkStylesDryRunJson",  {"relink-styles", "gig.ups", "--to", "Floppy", "--dry-run", "--json"}},
    {"RelinkMidisOnlyDryRun",   {"relink-midis", "gig.ups", "--to", "ID3", "--only", "A11-A28", "--dry-run"}},
    {"SetEqDryRunJson",         {"set-eq", "gig.ups", "--low-gain", "-3db", "--dry-run", "--json"}},
    {"Check",                   {"check", "gig.ups", "--drive", "ZIP=zip", "--drive", "Floppy=floppy"}},
    {"CheckAll",                {"check", "gig.ups", "--drive", "ZIP=zip", "--all"}},
    {"CheckTsv",                {"check", "gig.ups", "--drive", "ZIP=zip", "--tsv"}},
    {"CheckJson",               {"check", "gig.ups", "--drive", "ZIP=zip", "--json"}},
    {"CheckNoFolder",           {"check", "gig.ups"}},
    {"CollectDryRun",           {"collect", "gig.ups", "--for", "Floppy", "--into", "floppy", "--drive", "ZIP=zip", "--dry-run"}},
    {"CollectDryRunJson",       {"collect", "gig.ups", "--for", "Floppy", "--into", "floppy", "--drive", "ZIP=zip", "--dry-run", "--json"}},
    {"Diff",                    {"diff", "gig.ups", "old.ups"}},
    {"DiffTsv",                 {"diff", "--tsv", "gig.ups", "old.ups"}},
    {"DiffJson",                {"diff", "--json", "gig.ups", "old.ups"}},
    {"DiffFields",              {"diff", "--fields", "styles,dls", "gig.ups", "old.ups"}},
    {"DiffSame",                {"diff", "gig.ups", "gig.ups"}},
    {"TakeOverDryRun",          {"take-over", "gig.ups", "--from", "old.ups", "--dry-run"}},
    {"TakeOverStylesDryRun",    {"take-over", "gig.ups", "--from", "old.ups", "--fields", "styles", "--dry-run"}},
    {"TakeOverDryRunJson",      {"take-over", "gig.ups", "--from", "old.ups", "--dry-run", "--json"}},
    {"BackupsNone",             {"backups", "gig.ups"}},
    {"NotUpsFile",              {"show", "zip/POP1.STL"}},
    {"MissingFile",             {"list", "nothing.ups"}},
    {"UnknownTarget",           {"relink-styles", "gig.ups", "--to", "Tape"}},
    {"Help",                    {"help"}},
    {"HelpRelinkStyles",        {"help", "relink-styles"}},
    {"HelpCollect",             {"help", "collect"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Commands, OutputsGoldenTest, ::testing::ValuesIn(kOutputCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
