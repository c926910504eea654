// --json of every command that has it: each output is read back by
// validate_json.py, which checks it with python3-jsonschema against
// packaging/json/relinkor-cli.schema.json and gives the values the rows below
// expect, with names both as text and as bytes, the raw link codes and the
// offsets of the planned changes, and the same names for the same things in
// every command.

#include "tests/cli/CliRunner.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <utility>

namespace relinkor::testing {
namespace {

/// A performance name of control characters, JSON's own characters and
/// bytes from 0x80: "A", NUL, tab, '"', backslash, 0x80 (the euro sign),
/// 0x81 (no character in Windows-1252), 0xE9 ("é").
const std::string kHostileName("A\0\t\"\\\x80\x81\xE9", 8);

/// What the validator prints for that name: its text decoded, its bytes.
const std::string kHostileNameJson =
    "{\"text\":\"A\\u0000\\t\\\"\\\\\xE2\x82\xAC\xC2\x81\xC3\xA9\",\"hex\":\"410009225c8081e9\"}";

// Each value set here is expected somewhere in jsonCases(), so a change moves the expected rows
// too. Record 0 is A11, with its style on ZIP (5) and its song on Floppy (255); record 1 is A12,
// with its style on Floppy. Two different drives make the summary "Mixed ID's". The empty name of
// record 2 is read back as eight spaces, while entry 110, Disk Link Style 111, is filled up with
// NUL and so reads back as "LAST" and four zero bytes.
UpsFixture gigFixture() {
    UpsFixture fixture;
    fixture.performanceName(0, kHostileName)
        .externalStyle(0, "POP1", 5)
        .song(0, "SONG1", 255)
        .externalStyle(1, "BALLAD", 255)
        .performanceName(2, "")
        .equalizer(0, 1, 61, 0, 67)
        .tempo(0, 98)
        .diskLinkStyleName(110, "LAST", '\0');
    return fixture;
}

/// A file name with a byte that is no UTF-8: "g", 0xFF, ".ups".
const std::string kNoUtf8Name = "g\xFF.ups";

/// gig.ups with the style of A12 on ID3 and another name for A11.
UpsFixture oldFixture() {
    UpsFixture fixture = gigFixture();
    // These are the two differences the diff row counts: the name of A11, then the link of A12,
    // 255 against 3. The take-over row expects its first change to be the link of A12, so the name
    // of A11 is not among the changes.
    fixture.styleLink(1, 3).performanceName(0, "OLD");
    return fixture;
}

class JsonOutputTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so a test that changes gig.ups does
    // not disturb another. The folder floppy stays empty on purpose: a relink to it must find its
    // files missing, while zip holds just the two styles that can be found, POP1 and LAST.
    JsonOutputTest() {
        gigFixture().writeTo(dir_ / "gig.ups");
        oldFixture().writeTo(dir_ / "old.ups");
        // Record 0's L-Freq byte 7 stands for no setting.
        UpsFixture odd = gigFixture();
        // This overwrites the equalizer gigFixture() gave A11. The set-eq row must then leave
        // odd.ups out of its array, name --low-freq on standard error and still plan the 192
        // records of gig.ups.
        odd.equalizer(0, 7, 64, 0, 64).writeTo(dir_ / "odd.ups");
        std::filesystem::create_directory(dir_ / "zip");
        std::filesystem::create_directory(dir_ / "floppy");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a program is started. Its contents are no real style.
        std::ofstream(dir_ / "zip" / "POP1.STL") << "style";
        std::ofstream(dir_ / "zip" / "LAST.STL") << "entry";
        // This needs a file system that takes file names of arbitrary bytes, as those of Linux
        // usually do.
        gigFixture().writeTo(dir_ / kNoUtf8Name);
    }

    /// The bytes of `text` in lower-case hex.
    static std::string hexOf(const std::string& text) {
        std::string hex;
        for (const char c : text) {
            // Two digits and the NUL that snprintf adds.
            char digits[3];
            // Without the cast a signed char would be widened with its sign: 0xE9 would print as
            // ffffffe9, cut to "ff" by the size of the buffer.
            std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
            hex += digits;
        }
        return hex;
    }

    /// `args` with "{dir}" replaced by the test's folder, "{dir_hex}" by its
    /// bytes in hex.
    std::vector<std::string> expanded(std::vector<std::string> args) const {
        // The arguments were taken by value, so the shared table of cases keeps its marks and can
        // be expanded again.
        const std::string dir = dir_.path().string();
        for (std::string& arg : args) {
            for (const auto& [mark, text] :
                 {std::pair<std::string, std::string>{"{dir}", dir}, {"{dir_hex}", hexOf(dir)}}) {
                // The search starts again at the front after each replacement, so a mark may occur
                // several times, but the text put in must not hold the mark itself or the loop
                // would not end. "{dir}" does not match inside "{dir_hex}", where an underscore
                // follows "dir", so the order of the two marks does not matter.
                for (auto at = arg.find(mark); at != std::string::npos; at = arg.find(mark)) {
                    arg.replace(at, mark.size(), text);
                }
            }
        }
        return args;
    }

    /// Validates `output` as `definition`, and returns the values at `pointers`, one a line.
    std::vector<std::string> validated(const std::string& output, const std::string& definition,
                                       const std::vector<std::string>& pointers) const {
        const auto file = dir_ / "output.json";
        // Binary mode keeps the program's bytes as they are, and the temporary stream is closed
        // before the validator opens the file. A later call in the same test writes over the
        // earlier output.
        std::ofstream(file, std::ios::binary) << output;
        // The order is the validator's command line: script, schema, definition, file, then the
        // pointers.
        std::vector<std::string> args = {RELINKOR_VALIDATE_JSON, RELINKOR_JSON_SCHEMA, definition,
                                         file.string()};
        args.insert(args.end(), pointers.begin(), pointers.end());
        const ProcessRun run = runProgram(RELINKOR_JSONSCHEMA_PYTHON, args);
        // This is EXPECT and not ASSERT because ASSERT returns without a value and so cannot be
        // used in a function that returns one. After a failure the caller still compares whatever
        // lines came back.
        EXPECT_EQ(run.status, 0) << run.err << "\n" << output;
        // The lines are matched to the pointers by position alone, so each value has to be printed
        // on one line. A line break inside a name does not break this, as JSON writes it as an
        // escape.
        return linesOf(run.out);
    }

    // For tests that build their arguments directly, without the "{dir}" marks.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    TempDir dir_;
};

// One command line with what must come of it. The members are filled by position, so a new one
// belongs at the end, with a default, or the existing rows shift.
struct JsonCase {
    const char* name;
    std::vector<std::string> args;
    // Names the part of the schema to check against, which is not always the command's name: the
    // relinks and set-eq share "dry_run", and take-over has "take_over".
    const char* definition;
    // Compared exactly, since the commands tell their failures apart: show with a missing file
    // ends in 1 and still prints the others, while diff with a missing file ends in 2.
    int status;
    // The values are compared as text, not as parsed JSON, so they must be spelled as the
    // validator prints them: no space after a colon or comma, and members in the order of the
    // output. The marks are replaced here as well, which lets a value hold a path in the test's
    // folder.
    std::vector<std::pair<std::string, std::string>> values; // JSON pointer, value as JSON
    // A row that leaves this out asks nothing of standard error, because the search for an empty
    // text succeeds at once.
    std::string errHolds = {};                               // a text standard error must hold
    // Read by the test and handed over as bytes; the row's arguments name "-" in place of a path.
    std::string input = {}; // the file in the test's folder given as standard input
};

// The offsets follow from the file's layout, where two neighbouring memories lie 456 bytes apart:
// the style link of A11 is at 2364 and that of A12 at 2364 + 456 = 2820. For B11, which is 64
// memories after A11, the low frequency is at 2097 + 64 * 456 = 31281. The same sum gives the
// offset for a row about another memory. In the lists of changes the memories come before the Disk
// Link Styles, so with two memories changed, index 112 is Disk Link Style 111.
const std::vector<JsonCase>& jsonCases() {
    // Some expected values come from several settings together. With --all the check has 111 Disk
    // Link Styles, of which only LAST is in zip, hence 1 found and 110 missing; Floppy has no
    // folder there, so BALLAD and SONG1 are not checked, which differs from missing. Setting only
    // the low gain of A11 and B11 also changes the low frequency and high gain of B11, because it
    // receives the values of A11, such as 67 for the high gain. A style relink of A11, A12 and all
    // Disk Link Styles changes 2 + 111 = 113 bytes.
    static const std::vector<JsonCase> cases = {
        {"ShowGivesEachFileReadAndLeavesOutOneThatFails",
         {"show", "--json", "{dir}/gig.ups", "{dir}/missing.ups", "{dir}/old.ups"},
         "show",
         1,
         {{"/0/path", "\"{dir}/gig.ups\""},
          {"/1/path", "\"{dir}/old.ups\""},
          {"/0/summaries/styles",
           "{\"count\":2,\"code\":250,\"text\":\"2 links to Mixed ID's\",\"by_code\":[{\"byte\":"
           "5,\"text\":\"ZIP (ID5)\",\"count\":1},{\"byte\":255,\"text\":\"Floppy (FDD)\","
           "\"count\":1}]}"},
          {"/0/summaries/midis/code", "255"},
          {"/0/equalizer",
           "{\"low_freq\":{\"byte\":1,\"text\":\"400Hz\"},\"low_gain\":{\"byte\":61,\"text\":\"-"
           "3db\"},\"high_freq\":{\"byte\":0,\"text\":\"3kHz\"},\"high_gain\":{\"byte\":67,"
           "\"text\":\"3db\"}}"}}},
        {"PathThatIsNoUtf8KeepsItsBytes",
         {"show", "--json", "{dir}/gig.ups", "{dir}/g\xFF.ups"},
         "show",
         0,
         {{"/0/path", "\"{dir}/gig.ups\""},
          {"/1/path",
           "{\"text\":\"{dir}/g\xEF\xBF\xBD.ups\",\"hex\":\"{dir_hex}2f67ff2e757073\"}"}}},
        {"ShowOfNoFileReadIsAnEmptyArray",
         {"show", "--json", "{dir}/missing.ups"},
         "show",
         1,
         {{"", "[]"}}},
        {"ListGivesEveryFieldNamesAsTextAndBytes",
         {"list", "--json", "{dir}/gig.ups"},
         "list",
         0,
         {{"/0/memories/0/memory", "\"A11\""},
          {"/0/memories/0/performance", kHostileNameJson},
          {"/0/memories/0/style", "{\"text\":\"POP1\\u0000\\u0000\\u0000\\u0000\",\"hex\":"
                                  "\"504f503100000000\"}"},
          {"/0/memories/0/song", "{\"text\":\"SONG1   \",\"hex\":\"534f4e4731202020\"}"},
          {"/0/memories/0/tempo", "{\"byte\":98,\"text\":\"98 bps\"}"},
          {"/0/memories/0/style_link/byte", "5"},
          {"/0/memories/0/midi_link/byte", "255"},
          {"/0/memories/2/performance", "{\"text\":\"        \",\"hex\":\"2020202020202020\"}"},
          {"/0/memories/2/style_link", "{\"byte\":254,\"text\":\"Internal\"}"},
          {"/0/memories/191/memory", "\"C88\""},
          {"/0/disk_link_styles/110",
           "{\"number\":111,\"link\":{\"byte\":5,\"text\":\"ZIP (ID5)\"},\"name\":{\"text\":"
           "\"LAST\\u0000\\u0000\\u0000\\u0000\",\"hex\":\"4c41535400000000\"}}"}}},
        {"ListOfStandardInput",
         {"list", "--json", "-"},
         "list",
         0,
         {{"/0/path", "\"-\""}, {"/0/memories/0/performance", kHostileNameJson}},
         "",
         "gig.ups"},
        {"CheckGivesEachItemWithItsResult",
         {"check", "--json", "--all", "--no-saved-drives", "--drive", "zip={dir}/zip",
          "{dir}/gig.ups"},
         "check",
         1,
         {{"/0/check/items/0/memory", "\"A11\""},
          {"/0/check/items/0/kind", "\"style\""},
          {"/0/check/items/0/result", "\"found\""},
          {"/0/check/items/0/found", "\"{dir}/zip/POP1.STL\""},
          {"/0/check/items/1/kind", "\"midi_song\""},
          {"/0/check/items/1/result", "\"not_checked\""},
          {"/0/check/items/3/disk_link_style", "1"},
          {"/0/check/items/3/result", "\"missing\""},
          {"/0/check/summary/text",
           "\"Styles: 2 used, 1 found, 1 not checked (no folder for Floppy (FDD)); Disk Link "
           "Styles: 111 used, 1 found, 110 missing; Midi songs: 1 used, not checked (no folder "
           "for Floppy (FDD))\""},
          {"/0/check/summary/kinds/0",
           "{\"kind\":\"style\",\"used\":2,\"counts\":[{\"result\":\"found\",\"count\":1},{"
           "\"result\":\"missing\",\"count\":0},{\"result\":\"ambiguous\",\"count\":0},{"
           "\"result\":\"not_checked\",\"count\":1},{\"result\":\"unreadable\",\"count\":0},{"
           "\"result\":\"folder_empty\",\"count\":0},{\"result\":\"no_such_drive\",\"count\":"
           "0},{\"result\":\"not_a_file_name\",\"count\":0}]}"},
          {"/0/check/summary/kinds/1/kind", "\"disk_link_style\""},
          {"/0/check/summary/kinds/1/counts/1", "{\"result\":\"missing\",\"count\":110}"},
          {"/0/check/summary/kinds/2/counts/3", "{\"result\":\"not_checked\",\"count\":1}"},
          {"/0/check/problems", "true"}}},
        {"CheckOfAFolderThatCannotBeRead",
         {"check", "--json", "--no-saved-drives", "--drive", "zip={dir}/none", "{dir}/gig.ups"},
         "check",
         1,
         {{"/0/check/items/0/result", "\"unreadable\""},
          {"/0/check/summary/kinds/0/counts/4", "{\"result\":\"unreadable\",\"count\":1}"},
          {"/0/check/problems", "true"}}},
        {"StyleRelinkDryRunGivesEachChangeWithItsOffset",
         {"relink-styles", "--to", "ID3", "--dry-run", "--json", "--only", "A11-A12",
          "--disk-link-styles", "all", "{dir}/gig.ups"},
         "dry_run",
         0,
         {{"/0/edit/changes/0",
           "{\"memory\":\"A11\",\"disk_link_style\":null,\"fields\":[{\"field\":\"style_link\","
           "\"offset\":2364,\"old\":{\"byte\":5,\"text\":\"ZIP (ID5)\"},\"new\":{\"byte\":3,"
           "\"text\":\"ID3\"}}]}"},
          {"/0/edit/changes/1/fields/0/offset", "2820"},
          {"/0/edit/changes/1/fields/0/old/byte", "255"},
          {"/0/edit/changes/112/disk_link_style", "111"},
          {"/0/edit/changes/112/fields/0/offset", "1929"},
          {"/0/edit/counts", "{\"bytes\":113,\"records\":2,\"disk_link_styles\":111}"}}},
        {"RelinkWithFilesMissingSaysWhyOnStandardErrorOnly",
         {"relink-styles", "--to", "Floppy", "--drive", "floppy={dir}/floppy", "--dry-run",
          "--json", "{dir}/gig.ups"},
         "dry_run",
         1,
         {{"", "[]"}},
         "Nothing was written"},
        {"EqualizerOfAFileWithoutASettingLeavesItOut",
         {"set-eq", "--low-gain", "0db", "--dry-run", "--json", "{dir}/odd.ups", "{dir}/gig.ups"},
         "dry_run",
         2,
         {{"/0/path", "\"{dir}/gig.ups\""}, {"/0/edit/counts/records", "192"}},
         "--low-freq"},
        {"MidiRelinkDryRunOfManyFiles",
         {"relink-midis", "--to", "ZIP", "--dry-run", "--json", "{dir}/gig.ups", "{dir}/old.ups"},
         "dry_run",
         0,
         {{"/0/edit/changes/0/fields/0",
           "{\"field\":\"midi_link\",\"offset\":2363,\"old\":{\"byte\":255,\"text\":\"Floppy "
           "(FDD)\"},\"new\":{\"byte\":5,\"text\":\"ZIP (ID5)\"}}"},
          {"/1/path", "\"{dir}/old.ups\""},
          {"/1/edit/counts/bytes", "1"}}},
        {"EqualizerDryRunGivesTheBandsThatChange",
         {"set-eq", "--low-gain", "0db", "--dry-run", "--json", "--only", "A11,B11",
          "{dir}/gig.ups"},
         "dry_run",
         0,
         {{"/0/edit/changes/0/memory", "\"A11\""},
          {"/0/edit/changes/0/fields",
           "[{\"field\":\"low_gain\",\"offset\":2098,\"old\":{\"byte\":61,\"text\":\"-3db\"},"
           "\"new\":{\"byte\":64,\"text\":\"0db\"}}]"},
          {"/0/edit/changes/1/memory", "\"B11\""},
          {"/0/edit/changes/1/fields/0/field", "\"low_freq\""},
          {"/0/edit/changes/1/fields/0/offset", "31281"},
          {"/0/edit/changes/1/fields/1/field", "\"high_gain\""},
          {"/0/edit/changes/1/fields/1/new/byte", "67"}}},
        {"TakeOverDryRunGivesChangesAndWhatItLeaves",
         {"take-over", "--dry-run", "--json", "--from", "{dir}/old.ups", "{dir}/gig.ups"},
         "take_over",
         0,
         {{"/0/other_path", "\"{dir}/old.ups\""},
          {"/0/edit/changes/0/fields/0",
           "{\"field\":\"style_link\",\"offset\":2820,\"old\":{\"byte\":255,\"text\":\"Floppy "
           "(FDD)\"},\"new\":{\"byte\":3,\"text\":\"ID3\"}}"},
          {"/0/edit/not_taken_over", "[]"}}},
        {"CollectDryRunGivesEachFileNeeded",
         {"collect", "--for", "floppy", "--into", "{dir}/floppy", "--no-saved-drives", "--drive",
          "zip={dir}/zip", "--dry-run", "--json", "{dir}/gig.ups"},
         "collect",
         1, // the other files are in no drive folder
         {{"/0/collect/target", "{\"byte\":255,\"text\":\"Floppy (FDD)\"}"},
          // by name: BALLAD.STL, DLS001.STL ... DLS110.STL, LAST.STL, POP1.STL
          {"/0/collect/files/0/name", "\"BALLAD.STL\""},
          {"/0/collect/files/0/status", "\"not_found\""},
          {"/0/collect/files/0/needed_by", "[{\"memory\":\"A12\",\"disk_link_style\":null}]"},
          {"/0/collect/files/2/name", "\"DLS002.STL\""},
          {"/0/collect/files/2/needed_by", "[{\"memory\":null,\"disk_link_style\":2}]"},
          {"/0/collect/files/111/name", "\"LAST.STL\""},
          {"/0/collect/files/111/status", "\"to_copy\""},
          {"/0/collect/files/112/name", "\"POP1.STL\""},
          {"/0/collect/files/112/status", "\"to_copy\""},
          {"/0/collect/files/112/source", "\"{dir}/zip/POP1.STL\""},
          {"/0/collect/files/112/needed_by", "[{\"memory\":\"A11\",\"disk_link_style\":null}]"},
          {"/0/collect/disks/0/first_disk_link_style", "111"},
          {"/0/collect/disks/0/last_disk_link_style", "111"},
          {"/0/collect/complete", "false"}}},
        {"DiffGivesBothValuesAsTextAndBytes",
         {"diff", "--json", "{dir}/gig.ups", "{dir}/old.ups"},
         "diff",
         1,
         {{"/0/same", "false"},
          {"/0/differences/0/memory", "\"A11\""},
          {"/0/differences/0/field", "\"performance\""},
          {"/0/differences/0/offset", "2298"},
          {"/0/differences/0/a", kHostileNameJson},
          {"/0/differences/0/b/hex", "\"4f4c442020202020\""},
          {"/0/differences/1/b", "{\"byte\":3,\"text\":\"ID3\"}"},
          {"/0/counts/memories", "2"},
          {"/0/other_bytes", "[]"}}},
        {"DiffOfOneFileByTwoPaths",
         {"diff", "--json", "{dir}/gig.ups", "{dir}/./gig.ups"},
         "diff",
         0,
         {{"/0/same_file", "true"}, {"/0/other_path", "\"{dir}/./gig.ups\""}}},
        {"DiffKeepsTheBytesOfAPathThatIsNoUtf8",
         {"diff", "--json", "{dir}/gig.ups", "{dir}/g\xFF.ups"},
         "diff",
         0,
         {{"/0/path", "\"{dir}/gig.ups\""}, {"/0/other_path/hex", "\"{dir_hex}2f67ff2e757073\""}}},
        {"DiffOfAFileThatCannotBeReadIsAnEmptyArray",
         {"diff", "--json", "{dir}/gig.ups", "{dir}/missing.ups"},
         "diff",
         2,
         {{"", "[]"}}},
    };
    // The table is built at the first call and the same one is returned after that, so callers
    // must copy a row's arguments before changing them, as expanded() does.
    return cases;
}

// The rows run one after another over a single folder, so none may change a file in it: the
// relinks, set-eq, take-over and collect all carry --dry-run, and the others only read. A new row
// that writes needs a test of its own.
TEST_F(JsonOutputTest, EveryCommandsOutputHoldsToTheSchema) {
    for (const JsonCase& row : jsonCases()) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so the input of one row does not reach the next.
        ProgramOptions options;
        if (!row.input.empty()) {
            const auto bytes = readAllBytes(dir_ / row.input);
            // Built from the two iterators, so NUL bytes in the file do not end the string.
            options.input = std::string(bytes.begin(), bytes.end());
        }
        // Called directly because the row may carry standard input, which the options hold.
        const CliRun run = runProgram(RELINKOR_CLI_PATH, expanded(row.args), options);
        EXPECT_EQ(run.status, row.status) << run.err;
        EXPECT_NE(run.err.find(row.errHolds), std::string::npos) << run.err;
        std::vector<std::string> pointers;
        std::vector<std::string> expected;
        // Builds two lists in step, pointer and expected value, so that the comparison below needs
        // no look-up by name.
        for (const auto& [pointer, value] : row.values) {
            pointers.push_back(pointer);
            expected.push_back(expanded({value}).front());
        }
        // Comparing the whole lists checks their length too, so a value the validator did not
        // print fails the row even if the others are right.
        EXPECT_EQ(validated(run.out, row.definition, pointers), expected);
    }
}

TEST_F(JsonOutputTest, BackupsHoldToTheSameSchema) {
    // Must outlive both runs, since the second lists what the first has stored.
    ScopedDataHome home;
    // This run has no --dry-run and really changes gig.ups, and that is what makes a backup. If it
    // fails there is nothing to list, so the test stops here.
    ASSERT_EQ(runCli({"set-eq", "--low-gain", "5db", "--quiet", path("gig.ups")}).status, 0);
    const CliRun run = runCli({"backups", "--json", path("gig.ups")});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto values = validated(run.out, "backups",
                                  {"/0/following_change", "/0/current", "/0/summaries/styles/text",
                                   "/0/summaries/midis/by_code"});
    // The entry is named by the change that came after it, the equalizer one, and is not the
    // file's current state. Its summaries are those of gigFixture(): styles on ZIP and Floppy, one
    // song on Floppy.
    EXPECT_EQ(values,
              (std::vector<std::string>{"\"Equalizer\"", "false", "\"2 links to Mixed ID's\"",
                                        "[{\"byte\":255,\"text\":\"Floppy (FDD)\",\"count\":1}]"}));
}

// If the validator accepted everything, the rows of the main test would prove only the values they
// name and not the schema. Each document here therefore has one thing wrong with it: its JSON,
// such as a second document or a key given twice, or its shape under the definition named.
TEST_F(JsonOutputTest, TheSchemaRefusesWhatTheOutputMustNotHold) {
    // The validator itself: a fault in each of these must be found.
    const struct {
        const char* name;
        const char* json;
        const char* definition;
    } faults[] = {
        {"TwoDocuments", "[] []", "show"},
        {"KeyTwice", "[{\"path\": \"a\", \"path\": \"b\"}]", "show"},
        {"MemberNoSchemaNames", "[{\"path\": \"a\", \"pathx\": 1}]", "diff"},
        {"ListWithoutItsMemories", "[{\"path\": \"a\", \"memories\": []}]", "list"},
        {"NotAnArray", "{}", "backups"},
        {"OtherPathThatIsNoPath",
         "[{\"path\": \"a\", \"same_file\": true, \"same\": true, \"other_path\": 1}]", "diff"},
        {"PathOfBytesWithoutTheirHex",
         "[{\"path\": {\"text\": \"a\"}, \"other_path\": \"b\", \"same_file\": true, "
         "\"same\": true}]",
         "diff"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        const auto file = dir_ / "fault.json";
        // Opening the file again empties it, so nothing of a longer document before it remains.
        std::ofstream(file, std::ios::binary) << fault.json;
        // validated() cannot be used, as it expects status 0. No pointers are passed, so a refusal
        // cannot come from a pointer that finds nothing.
        const ProcessRun run =
            runProgram(RELINKOR_JSONSCHEMA_PYTHON, {RELINKOR_VALIDATE_JSON, RELINKOR_JSON_SCHEMA,
                                                    fault.definition, file.string()});
        EXPECT_EQ(run.status, 1) << run.err;
    }
}

// Needs only one plain file and none of the others, so it does not use JsonOutputTest.
TEST(JsonOptionTest, OtherShapesOfOutputAndQuietAreUsageErrors) {
    TempDir dir;
    UpsFixture().writeTo(dir / "gig.ups");
    const std::string gig = (dir / "gig.ups").string();
    // Each row breaks a single rule, so that its message can come from that rule alone. The
    // remaining arguments are complete for the command; a missing one would be a usage error too
    // and could hide the one meant.
    const struct {
        const char* name;
        std::vector<std::string> args;
        // Only a part of standard error, so the wording around it may change.
        const char* message;
    } rows[] = {
        {"ListTsv", {"list", "--json", "--tsv", gig}, "--tsv excludes --json"},
        {"ListHtml", {"list", "--json", "--html", gig}, "--html excludes --json"},
        {"CheckTsv",
         {"check", "--json", "--tsv", "--drive", "zip=/", gig},
         "--tsv excludes --json"},
        {"DiffTsv", {"diff", "--json", "--tsv", gig, gig}, "--tsv excludes --json"},
        {"EditWithoutDryRun",
         {"relink-styles", "--to", "ID3", "--json", gig},
         "requires --dry-run"},
        {"EditQuiet", {"set-eq", "--dry-run", "--json", "--quiet", gig}, "--quiet excludes --json"},
        {"CollectWithoutDryRun",
         {"collect", "--for", "floppy", "--into", "/", "--json", gig},
         "requires --dry-run"},
        {"TakeOverVerbose",
         {"take-over", "--dry-run", "--json", "--verbose", "--from", gig, gig},
         "--verbose excludes --json"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = runCli(row.args);
        // A usage error is 2 for every command here, also for check and diff, where 1 already has
        // a meaning of its own.
        EXPECT_EQ(run.status, 2);
        // A reader of the JSON must not get half a document from a command line that was refused.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    }
    // Nothing was written by any of them.
    EXPECT_EQ(readAllBytes(dir / "gig.ups"), UpsFixture().bytes());
}

} // namespace
} // namespace relinkor::testing
