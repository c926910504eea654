// The three edits: what they write, what they print, and --dry-run.

#include "core/backups/BackupStore.h"
#include "core/format/UpsLayout.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

using Build = std::function<void(UpsFixture&)>;

// The options come last, so a caller can add a flag such as --dry-run to the end of its own list.
std::vector<std::string> withFile(const std::string& command, const std::string& file,
                                  std::vector<std::string> options) {
    std::vector<std::string> args{command, file};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

// relink-styles sets the link of every Disk Link Style, so the expected files need this as well as
// the links of the memories.
void everyDiskLinkStyleTo(UpsFixture& f, std::uint8_t code) {
    for (std::size_t k = 0; k < layout::kDiskLinkStyleCount; ++k) {
        f.diskLinkStyleLink(k, code);
    }
}

// set-eq writes the same four values to every record. A gain byte is 64 plus the decibels, so 61
// is -3db and 76 is 12db. A frequency byte is 0 or 1: 200Hz or 400Hz for the low band, 3kHz or
// 6kHz for the high one.
void everyEqualizer(UpsFixture& f, std::uint8_t lf, std::uint8_t lg, std::uint8_t hf,
                    std::uint8_t hg) {
    for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
        f.equalizer(r, lf, lg, hf, hg);
    }
}

struct EditCase {
    const char* name;
    // Build functions change a fixture in place, so one type serves both for the file before the
    // edit and for the change expected from it.
    Build build;
    const char* command;
    std::vector<std::string> options;
    Build expectedChange; // applied to the built file gives the expected file
    const char* expectedOut;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditCommandTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditCommandTest, WritesExactlyTheEditsBytesAndShowsTheReloadedFile) {
    const auto& c = GetParam();
    TempDir dir;
    UpsFixture before;
    c.build(before);
    before.writeTo(dir / "memories.ups");
    // The expected file starts as a copy of the file before the edit and gets only the expected
    // change. Any other byte the command touches therefore shows up as a difference.
    UpsFixture expected = before;
    c.expectedChange(expected);

    // Has to exist before the command runs and until the backups are read, so that they go to a
    // temporary folder and not to the user's data.
    ScopedDataHome home;

    const CliRun run = runCli(withFile(c.command, (dir / "memories.ups").string(), c.options));

    EXPECT_EQ(run.status, 0) << run.err;
    // The done message, then where the file was saved as it was before the edit.
    const auto backups = BackupStore(home.backupsRoot()).list(dir / "memories.ups");
    // An assertion that ends the test, because front() below must not be called on an empty list.
    ASSERT_EQ(backups.size(), 1u) << run.out;
    std::string expectedOut = c.expectedOut;
    // The backup's path is known only after the run, so its line is put in after the first line of
    // the expected text. Each case's text must therefore contain a line break.
    expectedOut.insert(expectedOut.find('\n') + 1,
                       "Backup: " + backups.front().path.string() + "\n");
    EXPECT_EQ(run.out, expectedOut);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), expected.bytes()), "");
    // The backup must hold the bytes from before the edit, which shows that it was taken ahead of
    // the write.
    EXPECT_EQ(byteDifferences(readAllBytes(backups.front().path), before.bytes()), "");
}

const char* const kDefaultEq = "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n";

// In the set-eq cases the bands not given come from record 0 and are spread to all records. In
// EqualizerChangesOnlyTheBandsGiven the values of record 5 are therefore lost, and record 0
// supplies 200Hz and 0db beside the given -3db and 6kHz.
const EditCase kEditCases[] = {
    {"StylesToFloppySkipsInternalAndSetsEveryDiskLinkStyle",
     [](UpsFixture& f) { f.externalStyle(0, "POP1", 5).externalStyle(7, "JAZZ", 250); },
     "relink-styles",
     {"--to", "Floppy"},
     [](UpsFixture& f) {
         // Two memories change and are reported as 2 links. The Disk Link Styles change as well
         // but are not part of that count.
         f.styleLink(0, 255).styleLink(7, 255);
         everyDiskLinkStyleTo(f, 255);
     },
     "Style ID's changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: 2 links to Floppy (FDD)\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"
     "Style links to Floppy (FDD): 2\n"},
    {"StylesTargetInAnyLetterCase",
     [](UpsFixture& f) { f.externalStyle(191, "LAST", 255); },
     "relink-styles",
     {"--to", "zip"},
     [](UpsFixture& f) {
         // Memory 191 is the last of the 192, so this also covers the end of the range.
         f.styleLink(191, 5);
         everyDiskLinkStyleTo(f, 5);
     },
     "Style ID's changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: 1 links to ZIP (ID5)\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"
     "Style links to ZIP (ID5): 1\n"},
    {"MidisToId0LooksAtTheMidiByteAlone",
     [](UpsFixture& f) {
         // Three midi bytes change but the output reports 2 links, because only memories 0 and 1
         // name a song.
         f.song(0, "S1", 5).song(1, "S2", 3);
         f.midiLink(4, 6); // no song, but a midi byte that is not 0
     },
     "relink-midis",
     {"--to", "ID0"},
     [](UpsFixture& f) { f.midiLink(0, 0).midiLink(1, 0).midiLink(4, 0); },
     "Midi ID's changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: 2 links to ID0\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"
     "Midi links to ID0: 2\n"},
    {"MidisLeaveStyleLinksAlone",
     [](UpsFixture& f) { f.song(10, "S1", 5).externalStyle(10, "POP", 5); },
     "relink-midis",
     {"--to", "id6"},
     [](UpsFixture& f) { f.midiLink(10, 6); },
     "Midi ID's changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: 1 links to ZIP (ID5)\n"
     "Midi's: 1 links to ID6\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"
     "Style links to ZIP (ID5): 1\n"
     "Midi links to ID6: 1\n"},
    {"EqualizerChangesOnlyTheBandsGiven",
     [](UpsFixture& f) { f.equalizer(5, 1, 70, 1, 52); },
     "set-eq",
     {"--low-gain", "-3db", "--high-freq", "6khz"},
     [](UpsFixture& f) { everyEqualizer(f, 0, 61, 1, 64); },
     "Equalizer settings changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 200Hz, L-Gain -3db, H-Freq 6kHz, H-Gain 0db\n"},
    {"EqualizerStartsFromRecordZero",
     [](UpsFixture& f) { f.equalizer(0, 1, 70, 0, 52); },
     "set-eq",
     {"--high-gain", "12DB"},
     [](UpsFixture& f) { everyEqualizer(f, 1, 70, 0, 76); },
     "Equalizer settings changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 400Hz, L-Gain 6db, H-Freq 3kHz, H-Gain 12db\n"},
    {"EqualizerWithoutOptionsSpreadsRecordZero",
     [](UpsFixture& f) { f.equalizer(0, 0, 52, 1, 64).equalizer(100, 1, 76, 0, 70); },
     "set-eq",
     {},
     [](UpsFixture& f) { everyEqualizer(f, 0, 52, 1, 64); },
     "Equalizer settings changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 200Hz, L-Gain -12db, H-Freq 6kHz, H-Gain 0db\n"},
    {"EqualizerReplacesAByteNoEntryEncodesWhenItsBandIsGiven",
     [](UpsFixture& f) { f.equalizer(0, 0, 64, 0, 90); },
     "set-eq",
     {"--high-gain", "0db"},
     [](UpsFixture& f) { everyEqualizer(f, 0, 64, 0, 64); },
     "Equalizer settings changed in UPS file!\n"
     "File: memories.ups\n"
     "Styles: None\n"
     "Midi's: None\n"
     "Equalizer: L-Freq 200Hz, L-Gain 0db, H-Freq 3kHz, H-Gain 0db\n"},
};

INSTANTIATE_TEST_SUITE_P(Edits, EditCommandTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct DryRunCase {
    const char* name;
    Build build;
    const char* command;
    std::vector<std::string> options;
    // A std::string and not a const char* as in EditCase, since several cases join it from
    // generated lines.
    std::string expectedOut;
};

/// One line a Disk Link Style, as a dry run lists the relink of all 111.
std::string everyDiskLinkStyleLine(const std::string& from, const std::string& to) {
    std::string lines;
    // The printed numbers run from 1 to 111, while the fixture counts the same entries from 0.
    for (int k = 1; k <= 111; ++k) {
        lines += "Disk Link Style " + std::to_string(k) + " link " + from + " -> " + to + "\n";
    }
    return lines;
}

/// One line a memory, A11 to C88, with the same change.
std::string everyMemoryLine(const std::string& change) {
    std::string lines;
    for (char bank : {'A', 'B', 'C'}) {
        for (char tens = '1'; tens <= '8'; ++tens) {
            for (char units = '1'; units <= '8'; ++units) {
                // Three banks of eight by eight give 192 lines in record order, with the last
                // digit moving fastest: record 3 is A14 and record 8 is A21.
                lines += std::string{bank, tens, units} + " " + change + "\n";
            }
        }
    }
    return lines;
}

void PrintTo(const DryRunCase& c, std::ostream* os) {
    *os << c.name;
}

class DryRunTest : public ::testing::TestWithParam<DryRunCase> {};

TEST_P(DryRunTest, CountsTheChangesAndLeavesTheFileByteIdentical) {
    const auto& c = GetParam();
    TempDir dir;
    UpsFixture fixture;
    c.build(fixture);
    fixture.writeTo(dir / "memories.ups");
    // The case is const, so the flag is added to a copy of its options.
    auto options = c.options;
    options.push_back("--dry-run");
    // The command and the last check have to look at the same data folder. The check would prove
    // nothing if a backup could go elsewhere.
    ScopedDataHome home;

    const CliRun run = runCli(withFile(c.command, (dir / "memories.ups").string(), options));

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expectedOut);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), fixture.bytes()), "");
    EXPECT_FALSE(std::filesystem::exists(home.backupsRoot())); // no backup either
}

// Only bytes that would really change are counted: the first case has 2 memory links and 111 Disk
// Link Styles, so 113 bytes in 2 records. Setting one band gives one byte in each of the 192
// records, and a value already in place gives 0 and no lines. OneSong covers the singular wording.
const DryRunCase kDryRunCases[] = {
    {"StylesToFloppy",
     [](UpsFixture& f) { f.externalStyle(0, "A", 5).externalStyle(1, "B", 5); },
     "relink-styles",
     {"--to", "Floppy"},
     "A11 style link ZIP (ID5) -> Floppy (FDD)\n"
     "A12 style link ZIP (ID5) -> Floppy (FDD)\n" +
         everyDiskLinkStyleLine("ZIP (ID5)", "Floppy (FDD)") +
         "Dry run: the edit would change 113 bytes in 2 records and 111 Disk Link Styles. "
         "Nothing was written.\n"},
    {"StylesAlreadyThere",
     [](UpsFixture& f) { f.externalStyle(0, "A", 5).externalStyle(1, "B", 5); },
     "relink-styles",
     {"--to", "ZIP"},
     "Dry run: the edit would change 0 bytes in 0 records and 0 Disk Link Styles. "
     "Nothing was written.\n"},
    {"OneSong",
     [](UpsFixture& f) { f.song(3, "S", 3); },
     "relink-midis",
     {"--to", "Floppy"},
     "A14 midi link ID3 -> Floppy (FDD)\n"
     "Dry run: the edit would change 1 byte in 1 record. Nothing was written.\n"},
    {"EqualizerOneBand",
     [](UpsFixture&) {},
     "set-eq",
     {"--low-freq", "400Hz"},
     everyMemoryLine("L-Freq 200Hz -> 400Hz") +
         "Dry run: the edit would change 192 bytes in 192 records. Nothing was written.\n"},
    {"EqualizerSameValues",
     [](UpsFixture&) {},
     "set-eq",
     {"--low-gain", "0db"},
     "Dry run: the edit would change 0 bytes in 0 records. Nothing was written.\n"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edits, DryRunTest, ::testing::ValuesIn(kDryRunCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
