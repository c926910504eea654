// The three edits over chosen memories: --only, --only-linked (repeated),
// --only-named and --disk-link-styles, each dry-run first (the listing of
// what would change) and then written without a backup; --only-missing-on
// with the drive folders given or kept; the scope that matches nothing,
// many files, and every bad scope as a usage error.

#include "core/backups/BackupStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

// Offsets spelled out here on purpose, independently of the layout table.
constexpr std::size_t styleLink(std::size_t r) {
    // Records are counted from 0 and are 456 bytes long. A17 is record 6, so its style link is at
    // 2364 + 456 * 6 = 5100.
    return 2364 + 456 * r;
}
// The midi link is the byte just before the style link of the same record: 2363 and 2364 for A11,
// 2819 and 2820 for A12.
constexpr std::size_t midiLink(std::size_t r) {
    return 2363 + 456 * r;
}
// Counted from 0 while the listing counts from 1: Disk Link Style 2 is k = 1, at 609 + 12 = 621.
constexpr std::size_t diskLinkStyleLink(std::size_t k) {
    return 609 + 12 * k;
}

/// A11 style POP1 on ZIP with a song on ZIP, named "SHOW ONE"; A12 an
/// internal style with a song on ID3; A17 JAZZ on ID3; A21 no song but a
/// midi byte of 5; B35 POP1 on the floppy, named "Encore"; C81 ROCK on ZIP
/// with the song SHOWTUNE on ZIP. Disk Link Styles 1 and 2 are POP1 and ROCK.
UpsFixture scopeFixture() {
    // A memory's index is 64 for each bank before it, 8 for each group before it, then its number
    // less one. B35 is 64 + 2 * 8 + 4 = 84, and C81 is 128 + 7 * 8 + 0 = 184.
    UpsFixture f;
    f.externalStyle(0, "POP1", 5).song(0, "S1", 5).performanceName(0, "SHOW ONE");
    f.song(1, "S2", 3);
    f.externalStyle(6, "JAZZ", 3);
    // Sets the link byte without a song name. This record tells a relink of all memories, which
    // changes the byte, from a relink of chosen ones, which skips it.
    f.midiLink(8, 5);
    // 255 is the link byte for the floppy. The style is the same POP1 as in A11, so one name is
    // met on two targets.
    f.externalStyle(84, "POP1", 255).performanceName(84, "Encore");
    f.externalStyle(184, "ROCK", 5).song(184, "SHOWTUNE", 5);
    f.diskLinkStyleName(0, "POP1").diskLinkStyleName(1, "ROCK");
    return f;
}

// One edit that is run twice, first dry and then for real. The written list is the complete
// change: a byte that differs and is not in it fails the test.
struct ScopeCase {
    const char* name;
    std::vector<std::string> args; // the command and its options, before FILE
    std::vector<std::pair<std::size_t, std::uint8_t>> written; // offset, new value
    const char* listing;                                       // what --dry-run prints
};

void PrintTo(const ScopeCase& c, std::ostream* os) {
    *os << c.name;
}

// Puts the file right after the command and the further options at the end: relink-styles --to ID4
// with --dry-run becomes relink-styles FILE --to ID4 --dry-run. args must hold at least the
// command, because the insertion point is begin() + 1.
std::vector<std::string> withFile(std::vector<std::string> args, const std::string& file,
                                  std::initializer_list<const char*> more) {
    args.insert(args.begin() + 1, file);
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class ScopeOptionsTest : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(ScopeOptionsTest, DryRunListsTheChangesThenTheEditWritesExactlyThem) {
    const ScopeCase& c = GetParam();
    TempDir dir;
    const std::string file = (dir / "gig.ups").string();
    // Stays untouched as the reference for both runs: the dry run must match it exactly, and the
    // expected result starts as a copy of it.
    const UpsFixture before = scopeFixture();
    before.writeTo(file);
    // Has to exist before the first command, so that the store the commands use is the temporary
    // one which is looked into at the end.
    ScopedDataHome home;

    const CliRun dry = runCli(withFile(c.args, file, {"--dry-run"}));
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, c.listing);
    EXPECT_EQ(dry.err, "");
    // An empty text from byteDifferences means that the two are equal.
    EXPECT_EQ(byteDifferences(readAllBytes(file), before.bytes()), "");

    const CliRun edit = runCli(withFile(c.args, file, {"--no-backup"}));
    EXPECT_EQ(edit.status, 0) << edit.err;
    EXPECT_EQ(edit.err, "");
    UpsFixture expected = before;
    // Each pair replaces one byte, so the comparison below finds both a missing change and one too
    // many.
    for (const auto& [offset, value] : c.written) {
        expected.bytes()[offset] = value;
    }
    EXPECT_EQ(byteDifferences(readAllBytes(file), expected.bytes()), "");
    // --no-backup records the change in the store's index, with no copy.
    EXPECT_TRUE(BackupStore(home.backupsRoot()).list(file).empty());
}

// Repeating --only-linked widens the choice, while different options narrow it: ZIP or Floppy
// within A11-B88 gives A11 and B35, and C81 drops out although it is on ZIP. "show" is found in
// A11's performance name and in C81's song name, whatever the case. Those two use POP1 and ROCK,
// so "USED" adds both Disk Link Styles. The listing gives the memories in order and the Disk Link
// Styles after them. In the equalizer rows 61 is the byte for -3db.
const ScopeCase kScopeCases[] = {
    {"OnlyAListAndARangeSkipsTheInternalStyle",
     {"relink-styles", "--to", "ID4", "--only", "A11-A17,b35"},
     {{styleLink(0), 4}, {styleLink(6), 4}, {styleLink(84), 4}},
     "A11 style link ZIP (ID5) -> ID4\n"
     "A17 style link ID3 -> ID4\n"
     "B35 style link Floppy (FDD) -> ID4\n"
     "Dry run: the edit would change 3 bytes in 3 records and 0 Disk Link Styles. "
     "Nothing was written.\n"},
    {"OnlyLinkedTwiceIsEitherAndWithinOnly",
     {"relink-styles", "--to", "ID4", "--only-linked", "zip", "--only-linked", "Floppy", "--only",
      "A11-B88"},
     {{styleLink(0), 4}, {styleLink(84), 4}},
     "A11 style link ZIP (ID5) -> ID4\n"
     "B35 style link Floppy (FDD) -> ID4\n"
     "Dry run: the edit would change 2 bytes in 2 records and 0 Disk Link Styles. "
     "Nothing was written.\n"},
    {"OnlyNamedWithTheDiskLinkStylesUsed",
     {"relink-styles", "--to", "ID4", "--only-named", "show", "--disk-link-styles", "USED"},
     {{styleLink(0), 4}, {styleLink(184), 4}, {diskLinkStyleLink(0), 4}, {diskLinkStyleLink(1), 4}},
     "A11 style link ZIP (ID5) -> ID4\n"
     "C81 style link ZIP (ID5) -> ID4\n"
     "Disk Link Style 1 link ZIP (ID5) -> ID4\n"
     "Disk Link Style 2 link ZIP (ID5) -> ID4\n"
     "Dry run: the edit would change 4 bytes in 2 records and 2 Disk Link Styles. "
     "Nothing was written.\n"},
    {"DiskLinkStylesNoneAlone",
     {"relink-styles", "--to", "ID4", "--disk-link-styles", "none"},
     {{styleLink(0), 4}, {styleLink(6), 4}, {styleLink(84), 4}, {styleLink(184), 4}},
     "A11 style link ZIP (ID5) -> ID4\n"
     "A17 style link ID3 -> ID4\n"
     "B35 style link Floppy (FDD) -> ID4\n"
     "C81 style link ZIP (ID5) -> ID4\n"
     "Dry run: the edit would change 4 bytes in 4 records and 0 Disk Link Styles. "
     "Nothing was written.\n"},
    {"MidisOnlyLinkedLookAtTheMidiLink",
     {"relink-midis", "--to", "Floppy", "--only-linked", "ZIP"},
     {{midiLink(0), 255}, {midiLink(184), 255}},
     "A11 midi link ZIP (ID5) -> Floppy (FDD)\n"
     "C81 midi link ZIP (ID5) -> Floppy (FDD)\n"
     "Dry run: the edit would change 2 bytes in 2 records. Nothing was written.\n"},
    // The same records as the next row: chosen, A21 (no song, midi byte 5) stays.
    {"MidisChosenSkipTheRecordWithoutASong",
     {"relink-midis", "--to", "Floppy", "--only", "A11-A28"},
     {{midiLink(0), 255}, {midiLink(1), 255}},
     "A11 midi link ZIP (ID5) -> Floppy (FDD)\n"
     "A12 midi link ID3 -> Floppy (FDD)\n"
     "Dry run: the edit would change 2 bytes in 2 records. Nothing was written.\n"},
    {"MidisOfAllRelinkTheRecordWithoutASong",
     {"relink-midis", "--to", "Floppy"},
     {{midiLink(0), 255}, {midiLink(1), 255}, {midiLink(8), 255}, {midiLink(184), 255}},
     "A11 midi link ZIP (ID5) -> Floppy (FDD)\n"
     "A12 midi link ID3 -> Floppy (FDD)\n"
     "A21 midi link ZIP (ID5) -> Floppy (FDD)\n"
     "C81 midi link ZIP (ID5) -> Floppy (FDD)\n"
     "Dry run: the edit would change 4 bytes in 4 records. Nothing was written.\n"},
    {"EqualizerOnlyLinkedLooksAtTheStyleLink",
     {"set-eq", "--low-gain", "-3db", "--only-linked", "ID3"},
     {{2098 + 456 * 6, 61}},
     "A17 L-Gain 0db -> -3db\n"
     "Dry run: the edit would change 1 byte in 1 record. Nothing was written.\n"},
    {"EqualizerOnlyNamed",
     {"set-eq", "--high-freq", "6kHz", "--low-freq", "400Hz", "--only-named", "ENCORE"},
     {{2097 + 456 * 84, 1}, {2099 + 456 * 84, 1}},
     "B35 L-Freq 200Hz -> 400Hz, H-Freq 3kHz -> 6kHz\n"
     "Dry run: the edit would change 2 bytes in 1 record. Nothing was written.\n"},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Scopes, ScopeOptionsTest, ::testing::ValuesIn(kScopeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ScopeOptionsUsageTest, ABadScopeIsAUsageErrorThatNamesTheBadPart) {
    // Each row holds the whole error text. It names the option and the bad part, and the help hint
    // at its end names the command that was run.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* err;
    } rows[] = {
        {"NoSuchGroup",
         {"relink-styles", "--to", "ID0", "--only", "A11,A19"},
         "relinkor-cli: --only: no such memory \"A19\": groups run 1 to 8. "
         "Run 'relinkor-cli relink-styles --help' for usage.\n"},
        {"NoSuchBank",
         {"set-eq", "--only", "Z11"},
         "relinkor-cli: --only: no such memory \"Z11\": the banks are A, B and C. "
         "Run 'relinkor-cli set-eq --help' for usage.\n"},
        {"Backwards",
         {"relink-midis", "--to", "ID0", "--only", "A28-A11"},
         "relinkor-cli: --only: the range \"A28-A11\" runs backwards: give its first memory "
         "first, A11-A28. Run 'relinkor-cli relink-midis --help' for usage.\n"},
        {"UnknownTarget",
         {"relink-styles", "--to", "ID0", "--only-linked", "ZIP", "--only-linked", "ID9"},
         "relinkor-cli: --only-linked: \"ID9\" is not a link target; use ID0, ID1, ID2, ID3, ID4, "
         "ZIP, ID6 or Floppy. Run 'relinkor-cli relink-styles --help' for usage.\n"},
        {"EmptyName",
         {"set-eq", "--only-named", ""},
         "relinkor-cli: --only-named: give a piece of a name to look for. "
         "Run 'relinkor-cli set-eq --help' for usage.\n"},
        {"UnknownDiskLinkStyles",
         {"relink-styles", "--to", "ID0", "--disk-link-styles", "some"},
         "relinkor-cli: --disk-link-styles: \"some\" is not a choice of Disk Link Styles; use "
         "none, used or all. Run 'relinkor-cli relink-styles --help' for usage.\n"},
        {"DiskLinkStylesOfAMidiRelink",
         {"relink-midis", "--to", "ID0", "--disk-link-styles", "all"},
         "relinkor-cli: Unknown option --disk-link-styles. "
         "Run 'relinkor-cli relink-midis --help' for usage.\n"},
    };
    TempDir dir;
    const std::string file = (dir / "gig.ups").string();
    const UpsFixture before = scopeFixture();
    // Written once for all rows, which works because no row may change the file.
    before.writeTo(file);
    for (const auto& row : rows) {
        // All rows share one test, so the trace is what tells which of them failed.
        SCOPED_TRACE(row.name);
        const CliRun run = runCli(withFile(row.args, file, {}));
        // Status 2 stands for a usage error. A well-formed command that cannot do its work ends
        // with 1, as the tests further down show.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, row.err);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(byteDifferences(readAllBytes(file), before.bytes()), "");
    }
}

TEST(ScopeOptionsManyFilesTest, AFileWhereNoMemoryMatchesIsLeftAloneAndTheOthersAreChanged) {
    TempDir dir;
    const std::string matching = (dir / "a.ups").string();
    const std::string none = (dir / "b.ups").string();
    const UpsFixture before = scopeFixture();
    before.writeTo(matching);
    UpsFixture plain; // every style internal: none is on ID3
    plain.writeTo(none);
    ScopedDataHome home;
    const std::string noMatch =
        "relinkor-cli: " + none + ": No memory matches: nothing was written.\n";

    // The file without a match comes first here, so this also shows that it does not keep the next
    // file from being handled.
    const CliRun dry = runCli(
        {"relink-styles", "--to", "ZIP", "--only-linked", "ID3", "--dry-run", none, matching});
    // One file that fails is enough for status 1, even though the other one has a change to list.
    EXPECT_EQ(dry.status, 1);
    EXPECT_EQ(dry.err, noMatch);
    // With more than one file each line of the output starts with the path it belongs to. With a
    // single file, as in the rows above, there is no such prefix.
    EXPECT_EQ(dry.out, matching + ": A17 style link ID3 -> ZIP (ID5)\n" + matching +
                           ": Dry run: the edit would change 1 byte in 1 record and 0 Disk Link "
                           "Styles. Nothing was written.\n");

    // The files now come in the other order and with an option after them. A11-A88 still takes in
    // A17, so the choice is the same as in the dry run.
    const CliRun run = runCli({"relink-styles", "--to", "ZIP", "--only-linked", "ID3", matching,
                               none, "--only", "A11-A88"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, noMatch);
    UpsFixture expected = before;
    // 5 is the link byte for ZIP, and record 6 is A17, the one memory whose style is on ID3.
    expected.bytes()[styleLink(6)] = 5;
    EXPECT_EQ(byteDifferences(readAllBytes(matching), expected.bytes()), "");
    EXPECT_EQ(byteDifferences(readAllBytes(none), plain.bytes()), "");
    // The changed file was saved first; the other one was not touched at all.
    const auto backups = BackupStore(home.backupsRoot()).list(matching);
    // Asserted because front() on an empty list is undefined.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(byteDifferences(readAllBytes(backups.front().path), before.bytes()), "");
    EXPECT_TRUE(BackupStore(home.backupsRoot()).list(none).empty());
    EXPECT_EQ(run.out.rfind(matching + ": Style ID's changed in UPS file!\n" + matching +
                                ": Backup: " + backups.front().path.string() + "\n",
                            0),
              0u)
        << run.out;
}

/// The scope fixture, and a ZIP folder that holds A11's style and song
/// (POP1.STL, S1.MID) only, so that A17's JAZZ and C81's ROCK, A12's S2 and
/// C81's SHOWTUNE are missing on ZIP.
class OnlyMissingOnTest : public ::testing::Test {
protected:
    // The members below are ready before this body runs, so dir, file and before can be used here.
    // XDG_CONFIG_HOME points into the temporary folder, which keeps the user's own saved drive
    // folders out of the results.
    OnlyMissingOnTest() {
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        // Two folders for two answers: "zip" holds some files and can tell what is missing, while
        // "empty" holds none and cannot.
        std::filesystem::create_directories(dir / "zip");
        std::filesystem::create_directories(dir / "empty");
        // A file's name is the name in the memory plus .STL or .MID. POP1.STL serves B35 as well
        // as A11, so neither of them counts as missing.
        for (const char* name : {"POP1.STL", "S1.MID"}) {
            std::ofstream(dir / "zip" / name) << name;
        }
        before.writeTo(file);
    }
    // The environment belongs to the whole process and outlives the fixture, so the variable is
    // removed for the tests that follow.
    ~OnlyMissingOnTest() override { ::unsetenv("XDG_CONFIG_HOME"); }

    // The TARGET=folder form that --drive takes. The kept list has the same form, one to a line.
    std::string zip() const { return "ZIP=" + (dir / "zip").string(); }

    TempDir dir;
    // Uses dir in its initialiser, so it has to stay declared after it.
    std::string file = (dir / "gig.ups").string();
    UpsFixture before = scopeFixture();
    ScopedDataHome home;
};

TEST_F(OnlyMissingOnTest, ChoosesTheMemoriesWhoseFileTheTargetsFoldersLack) {
    // A memory is chosen by whether its file is in the ZIP folder, not by its present link: A17 is
    // on ID3 and is still chosen because JAZZ.STL is not there. For songs A12 and C81 remain, and
    // A21, which has no song, is left out. Adding --only-linked ID3 narrows the styles to A17
    // alone. The equalizer has no file of its own and goes by the style, so it takes records 6 and
    // 184 again.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::pair<std::size_t, std::uint8_t>> written;
    } rows[] = {
        {"styles",
         {"relink-styles", "--to", "Floppy", "--only-missing-on", "zip", "--drive", zip()},
         {{styleLink(6), 255}, {styleLink(184), 255}}},
        {"songs",
         {"relink-midis", "--to", "Floppy", "--only-missing-on", "ZIP", "--drive", zip()},
         {{midiLink(1), 255}, {midiLink(184), 255}}},
        {"with --only-linked",
         {"relink-styles", "--to", "ID4", "--only-missing-on", "ZIP", "--only-linked", "ID3",
          "--drive", zip()},
         {{styleLink(6), 4}}},
        {"the equalizer, by the style file",
         {"set-eq", "--low-gain", "-3db", "--only-missing-on", "ZIP", "--drive", zip()},
         {{2098 + 456 * 6, 61}, {2098 + 456 * 184, 61}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row really writes, so the file is put back first. Otherwise a row would start from
        // the links that the row before it left.
        before.writeTo(file);
        const CliRun run = runCli(withFile(row.args, file, {"--no-backup"}));
        EXPECT_EQ(run.status, 0) << run.err;
        UpsFixture expected = before;
        for (const auto& [offset, value] : row.written) {
            expected.bytes()[offset] = value;
        }
        EXPECT_EQ(byteDifferences(readAllBytes(file), expected.bytes()), "");
    }
}

TEST_F(OnlyMissingOnTest, WithoutDriveTheKeptFoldersAreUsedAndNamed) {
    std::filesystem::create_directories(dir / "config" / "relinkor");
    // The temporary stream is closed at the end of this statement, so the list is on the disk
    // before the command reads it.
    std::ofstream(dir / "config" / "relinkor" / "drives") << zip() << "\n";
    // A dry run, so the file still has its first bytes when the set-eq run below is checked
    // against them.
    const CliRun dry =
        runCli({"relink-styles", file, "--to", "Floppy", "--only-missing-on", "ZIP", "--dry-run"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    // Where the folders came from is told on the error stream, which leaves the standard output to
    // the listing alone.
    EXPECT_EQ(dry.err,
              "drive folders from " + (dir / "config" / "relinkor" / "drives").string() + "\n");
    EXPECT_EQ(dry.out, "A17 style link ID3 -> Floppy (FDD)\n"
                       "C81 style link ZIP (ID5) -> Floppy (FDD)\n"
                       "Dry run: the edit would change 2 bytes in 2 records and 0 Disk Link "
                       "Styles. Nothing was written.\n");
    // set-eq leaves the kept list out when told to, and then cannot tell.
    const CliRun none = runCli(
        {"set-eq", file, "--low-gain", "-3db", "--only-missing-on", "ZIP", "--no-saved-drives"});
    // With the kept list left out and no --drive given, no folder is known for ZIP. This run has
    // no --dry-run, so the unchanged bytes show that the edit itself was refused.
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(byteDifferences(readAllBytes(file), before.bytes()), "");
}

TEST_F(OnlyMissingOnTest, FoldersThatCannotTellWriteNothing) {
    // Taken at its word, an empty folder would make every file look missing and the edit would
    // change too much, so it is refused with a message of its own. In the "nothing missing" row
    // the folder can tell: A11's POP1.STL is there, so no memory is left to change. Only the
    // unknown target is a usage error, with status 2.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string err;
    } rows[] = {
        {"no folder for the target",
         {"relink-styles", "--to", "ID4", "--only-missing-on", "Floppy", "--drive", zip()},
         1,
         "relinkor-cli: " + file +
             ": No drive folder is given for Floppy (FDD), so it cannot be said which of its "
             "files are missing.\n"},
        {"an empty folder",
         {"relink-midis", "--to", "ID4", "--only-missing-on", "ZIP", "--drive",
          "ZIP=" + (dir / "empty").string()},
         1,
         "relinkor-cli: " + file +
             ": The ZIP (ID5) folders hold no file at all: is the disk inserted? It cannot be "
             "said which of its files are missing.\n"},
        {"nothing missing",
         {"relink-styles", "--to", "ID4", "--only-missing-on", "ZIP", "--only", "A11", "--drive",
          zip()},
         1,
         "relinkor-cli: " + file + ": No memory matches: nothing was written.\n"},
        {"an unknown target",
         {"set-eq", "--low-gain", "-3db", "--only-missing-on", "ID7", "--drive", zip()},
         2,
         "relinkor-cli: --only-missing-on: \"ID7\" is not a link target; use ID0, ID1, ID2, ID3, "
         "ID4, ZIP, ID6 or Floppy. Run 'relinkor-cli set-eq --help' for usage.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // No --no-backup is passed, so the empty backup list below shows that a refused edit stops
        // before it saves a copy.
        const CliRun run = runCli(withFile(row.args, file, {}));
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.err, row.err);
        EXPECT_EQ(byteDifferences(readAllBytes(file), before.bytes()), "");
        EXPECT_TRUE(BackupStore(home.backupsRoot()).list(file).empty());
    }
}

} // namespace
} // namespace relinkor::testing
