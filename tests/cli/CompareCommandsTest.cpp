// relinkor-cli diff and take-over: what they print, their exit statuses,
// and the bytes take-over writes.

#include "tests/cli/CliRunner.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace relinkor {
namespace {

using testing::linesOf;
using testing::readAllBytes;
using testing::runCli;
using testing::TempDir;
using testing::UpsFixture;
using Lines = std::vector<std::string>;

// Each test gets two files that differ in known places, so every expected line or byte can be
// traced to one change in `SetUp`.
class CompareCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UpsFixture a;
        a.externalStyle(6, "POP1", 5).song(0, "SONG1", 5);
        a.writeTo(a_);
        // The second file starts as a copy, so only the changes below tell the two apart.
        // Positions count from 0: memory 0 is A11, 1 is A12, 6 is A17, and Disk Link Style 11 is
        // printed as DLS 12.
        UpsFixture b = a;
        b.externalStyle(6, "POP1", 255).song(0, "SONG1", 3).diskLinkStyleName(11, "POP2");
        b.performanceName(1, "BALLAD");
        // Flipping a bit makes the byte differ whatever it held. Offset 300 falls in the region
        // that diff reports as bytes 12 to 608.
        b.bytes()[300] ^= 1;                  // before the Disk Link Styles
        // Memory records are 456 bytes long from offset 2097, so A17 starts at 2097 + 2736 = 4833
        // and this byte is at 4933.
        b.bytes()[2097 + 456 * 6 + 100] ^= 1; // an uninterpreted byte of A17
        b.writeTo(b_);
    }
    TempDir dir_;
    std::string a_ = (dir_ / "gig.ups").string();
    std::string b_ = (dir_ / "old.ups").string();
};

TEST_F(CompareCommandsTest, DiffPrintsEveryDifferenceThenTheRegionsAndASummary) {
    const auto run = runCli({"diff", a_, b_});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // Memories come first in their order, then Disk Link Styles, then the bytes without a meaning
    // of their own. The three memories are A11, A12 and A17, and the two other bytes are the
    // flipped ones.
    EXPECT_EQ(linesOf(run.out),
              (Lines{"A11 midi link ZIP (ID5) ID3", "A12 performance name PERF002 BALLAD",
                     "A17 style link ZIP (ID5) Floppy (FDD)", "DLS 12 name DLS012 POP2",
                     "bytes 12\u2013608: 1 differ", "record A17: 1 other byte differs",
                     "3 memories differ (styles 1, midis 1, equalizer 0, performance names 1); "
                     "1 Disk Link Style; 2 other bytes"}));
}

TEST_F(CompareCommandsTest, DiffTsvAndFields) {
    // The group names are accepted in capitals too. The choice drops the midi link of A11 and the
    // name of A12, but the other bytes are still listed.
    const auto tsv = runCli({"diff", "--tsv", "--fields", "STYLES,dls", a_, b_});
    EXPECT_EQ(tsv.status, 1);
    EXPECT_EQ(linesOf(tsv.out),
              (Lines{"memory\tfield\ta\tb", "A17\tstyle link\tZIP (ID5)\tFloppy (FDD)",
                     "DLS 12\tname\tDLS012\tPOP2", "bytes 12\u2013608\tother bytes\t1\t",
                     "record A17\tother bytes\t1\t"}));
    const auto bad = runCli({"diff", "--fields", "names", a_, b_});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("\"names\" is no group of fields"), std::string::npos) << bad.err;
}

TEST_F(CompareCommandsTest, DiffExitStatusIsZeroOneOrTwo) {
    std::ofstream(dir_ / "notes.txt") << "not a UPS file";
    UpsFixture().writeTo(dir_ / "x.ups");
    UpsFixture().writeTo(dir_ / "y.ups");
    struct Case {
        const char* name;
        Lines args;
        int status;
        std::string out;
        std::string err;
    };
    const std::string notes = (dir_ / "notes.txt").string();
    const std::string missing = (dir_ / "none.ups").string();
    // Two equal files and one file given twice both exit with 0 but get different messages. Status
    // 2 means that a file could not be compared, which keeps it apart from the 1 for files that
    // differ.
    const Case cases[] = {
        {"copies",
         {"diff", (dir_ / "x.ups").string(), (dir_ / "y.ups").string()},
         0,
         "The files are the same.\n",
         ""},
        {"one file twice", {"diff", a_, a_}, 0, "The two files are the same file.\n", ""},
        {"not a UPS file",
         {"diff", a_, notes},
         2,
         "",
         "relinkor-cli: " + notes + ": This is not a Zarnu UPS-file!\n"},
        {"missing",
         {"diff", missing, a_},
         2,
         "",
         "relinkor-cli: " + missing +
             ": Cannot open the file for reading: No such file or directory.\n"},
    };
    for (const Case& c : cases) {
        const auto run = runCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, c.err) << c.name;
    }
}

TEST_F(CompareCommandsTest, TakeOverWritesOnlyTheChosenLinksOfTheChosenMemories) {
    const auto before = readAllBytes(a_);
    const auto dry = runCli({"take-over", a_, "--from", b_, "--dry-run"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    // By default only the links are taken over, one byte each in A11 and A17. The performance
    // name, the Disk Link Style name and the flipped bytes stay out of the count.
    EXPECT_EQ(linesOf(dry.out),
              (Lines{"A11 midi link ZIP (ID5) -> ID3", "A17 style link ZIP (ID5) -> Floppy (FDD)",
                     "Dry run: the take-over would change 2 bytes in 2 records "
                     "and 0 Disk Link Styles. Nothing was written."}));
    EXPECT_TRUE(readAllBytes(a_) == before);

    const auto run = runCli({"take-over", a_, "--from", b_, "--only", "A17", "--no-backup"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesOf(run.out).at(1), "Take over from old.ups, 1 memory.");
    auto expected = before;
    // Byte 267 of the record, so offset 4833 + 267 = 5100. Comparing the whole file also proves
    // that the midi link of A11 was left alone by `--only A17`.
    expected[2097 + 456 * 6 + 267] = 255; // A17's style link, and nothing else
    EXPECT_TRUE(readAllBytes(a_) == expected);
}

TEST_F(CompareCommandsTest, TakeOverLeavesLinksWhereTheNamesDifferUnlessAsked) {
    UpsFixture b;
    // Replaces the second file from `SetUp`: A17 still has another link, but its style is now ROCK
    // where the first file has POP1. A link belongs to the named style, so it is not carried over
    // by default.
    b.externalStyle(6, "ROCK", 255).writeTo(b_);
    const auto left = runCli({"take-over", a_, "--from", b_, "--fields", "styles", "--dry-run"});
    EXPECT_EQ(linesOf(left.out),
              (Lines{"Not taken over: A17 style link: the two memories name other styles",
                     "Dry run: the take-over would change 0 bytes in 0 records and 0 Disk Link "
                     "Styles. Nothing was written."}));
    const auto asked = runCli({"take-over", a_, "--from", b_, "--fields", "styles",
                               "--even-if-names-differ", "--no-backup"});
    EXPECT_EQ(asked.status, 0) << asked.err;
    // With the option, the same link is written in spite of the names.
    EXPECT_EQ(readAllBytes(a_).at(2097 + 456 * 6 + 267), 255);

    const auto same = runCli({"take-over", a_, "--from", a_});
    // Here the same file twice is a failure with status 1, while diff takes it as a plain result
    // with status 0.
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(same.err,
              "relinkor-cli: " + a_ + ": The two files are the same file. Nothing was written.\n");
    const auto tempo = runCli({"take-over", a_, "--from", b_, "--fields", "tempo"});
    // An unknown group of fields is a wrong command line, as it is for diff.
    EXPECT_EQ(tempo.status, 2);
}

} // namespace
} // namespace relinkor
