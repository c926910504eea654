// `list`: the spreadsheet table on standard output, tab-separated or aligned.

#include "export/ExportTable.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/UpsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace relinkor::testing {
namespace {

// Each case changes a fixture of 192 records through its build function, writes it to a temporary
// folder and runs `list` on it through runCli. The parameterized test then compares one output
// line with expectedLine. TSV output has no header, so the record number is also the line index;
// the aligned output has one, so there record r stands at line r + 1. A build function repeats the
// record number, and it must agree with the record field, or the compared row is not the changed
// one.
struct RowCase {
    const char* name;
    std::size_t record;
    std::function<void(UpsFixture&)> build;
    const char* expectedLine;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// and not as a dump of the struct's bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class ListTsvTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ListTsvTest, PrintsTheCellTextsOfEveryRowAndNothingElse) {
    const auto& c = GetParam();
    TempDir dir;
    UpsFixture fixture;
    c.build(fixture);
    fixture.writeTo(dir / "memories.ups");

    const CliRun run = runCli({"list", (dir / "memories.ups").string(), "--tsv"});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 192u);
    EXPECT_EQ(run.out.back(), '\n');
    for (const auto& line : lines) {
        // Tabs stand between cells and not after the last, so seven columns give six. A tab let
        // through from a name would make seven.
        EXPECT_EQ(std::size_t(std::count(line.begin(), line.end(), '\t')), kExportColumnCount - 1)
            << line;
    }
    EXPECT_EQ(lines[c.record], c.expectedLine);
}

const RowCase kRowCases[] = {
    {"FirstRowUntouched", 0, [](UpsFixture&) {},
     "A11\tPERF001\t\t120 bps\tInternal\t*NoSong*\tID0"},
    {"GroupLabelsRunBankTensUnits", 8, [](UpsFixture&) {},
     "A21\tPERF009\t\t120 bps\tInternal\t*NoSong*\tID0"},
    {"LastOfBankA", 63, [](UpsFixture&) {}, "A88\tPERF064\t\t120 bps\tInternal\t*NoSong*\tID0"},
    {"FirstOfBankB", 64, [](UpsFixture&) {}, "B11\tPERF065\t\t120 bps\tInternal\t*NoSong*\tID0"},
    {"LinkedStyleAndSong", 191,
     [](UpsFixture& f) {
         // The style and the song get different link bytes, 255 for Floppy (FDD) and 5 for ZIP
         // (ID5), so swapped link columns would show.
         f.externalStyle(191, "POP1", 255).song(191, "MYSONG", 5).tempo(191, 255);
     },
     "C88\tPERF192\tPOP1\t255 bps\tFloppy (FDD)\tMYSONG\tZIP (ID5)"},
    {"NamesTrimmedInsideSpacesKept", 3,
     [](UpsFixture& f) {
         f.performanceName(3, "  MY SET").tempo(3, 0).externalStyle(3, "A B", 250);
     },
     "A14\tMY SET\tA B\t0 bps\tInternal\t*NoSong*\tID0"},
    {"SongNameBeginningWithQuestionMarkKeptMidiShownAsId0", 4,
     [](UpsFixture& f) { f.songName(4, "?ABC").midiLink(4, 6); },
     "A15\tPERF005\t\t120 bps\tInternal\t?ABC\tID0"},
    {"WindowsLatinNamesDecoded", 5, [](UpsFixture& f) { f.performanceName(5, "Caf\xE9"); },
     "A16\tCaf\xC3\xA9\t\t120 bps\tInternal\t*NoSong*\tID0"},
    {"ControlBytesCannotBreakTheLine", 6,
     [](UpsFixture& f) { f.performanceName(6, "A\tB\nC\x1B"); },
     "A17\tA\xEF\xBF\xBD"
     "B\xEF\xBF\xBD"
     "C\xEF\xBF\xBD\t\t120 bps\tInternal\t*NoSong*\tID0"},
    // Undefined bytes 0x81 and 0x9D decode to the C1 controls U+0081 and
    // U+009D; 0xA0 is U+00A0, the same lead byte but printable.
    {"C1ControlsReplacedNoBreakSpaceKept", 7,
     [](UpsFixture& f) { f.performanceName(7, "X\x81Y\xA0Z\x9D"); },
     "A18\tX\xEF\xBF\xBDY\xC2\xA0Z\xEF\xBF\xBD\t\t120 bps\tInternal\t*NoSong*\tID0"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ListTsvTest, ::testing::ValuesIn(kRowCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ListAlignedTest, PrintsAHeaderAndTheRowsInColumns) {
    TempDir dir;
    UpsFixture fixture;
    fixture.externalStyle(0, "BALLAD", 5).song(0, "S", 255).performanceName(1, "Caf\xE9");
    fixture.writeTo(dir / "memories.ups");

    const CliRun run = runCli({"list", (dir / "memories.ups").string()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 193u);
    // A column is as wide as its widest cell plus two spaces: BALLAD has 6 characters, so Style
    // takes 8.
    EXPECT_EQ(lines[0], "Group  Performance  Style   Tempo    Style link  Song      Midi link");
    EXPECT_EQ(lines[1], "A11    PERF001      BALLAD  120 bps  ZIP (ID5)   S         Floppy (FDD)");
    // Padding counts characters, not bytes: the name has 4 characters in 5 bytes, so 13 - 4 = 9
    // spaces, plus 8 for the empty style, make 17.
    EXPECT_EQ(lines[2],
              "A12    Caf\xC3\xA9" + std::string(17, ' ') + "120 bps  Internal    *NoSong*  ID0");
    EXPECT_EQ(lines[192], "C88    PERF192              120 bps  Internal    *NoSong*  ID0");
}

} // namespace
} // namespace relinkor::testing
