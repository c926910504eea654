// Two generated files that differ in one chosen place each: every field,
// one Disk Link Style, an uninterpreted byte in each kind of region, a
// length; the compare gives exactly that difference and nothing else.

#include "core/compare/UpsCompare.h"

#include "core/words/CompareText.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/ThrownKind.h"
#include "tests/support/UpsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace relinkor {
namespace {

using testing::UpsFixture;

// Record 6 (A17) begins at 2097 + 456 * 6 = 4833; entry 11 (Disk Link Style
// 12) at 609 + 12 * 11 = 741; record 191 (C88) at 89193.
constexpr std::size_t kA17 = 4833;
// The entry's first byte is its link byte, and the flip at offset 11 in the table below hits the
// last of its 12 bytes.
constexpr std::size_t kDls12 = 741;
// The last record is shorter than the others: a file of the default 89469 bytes leaves it 89469 -
// 89193 = 276 bytes, not 456. An offset added to this one must stay below 276 to fall inside the
// record.
constexpr std::size_t kC88 = 89193;

// One row of the table: `make` changes two equal default files in place, and the two lists hold
// the exact lines the compare must then give. Both lists empty means the files must count as the
// same.
struct CompareCase {
    const char* name;
    std::function<void(UpsFixture& a, UpsFixture& b)> make;
    std::vector<std::string> fieldLines;
    std::vector<std::string> regionLines;
    std::size_t size = 89469; // of both files, unless make changes it
};

// Flipping the lowest bit changes the byte whatever it held, so one call is exactly one differing
// byte; a second call at the same offset would undo it. `at` throws for an offset past the end
// instead of writing there.
void flip(UpsFixture& file, std::size_t offset) {
    file.bytes().at(offset) ^= 0x01;
}

// A row that sets only `b` relies on the fixture's defaults for the `a` side of its line, such as
// tempo 120, PERF007 or DLS012. A change to those defaults changes the expected texts here. Record
// index 6 reads as A17 because index 0 is A11.
const CompareCase kCases[] = {
    {"Identical", [](UpsFixture&, UpsFixture&) {}, {}, {}},
    {"LowFreq",
     [](UpsFixture&, UpsFixture& b) { b.bytes()[kA17] = 1; },
     {"A17 L-Freq 200Hz 400Hz"},
     {}},
    {"LowGain",
     [](UpsFixture&, UpsFixture& b) { b.bytes()[kA17 + 1] = 67; },
     {"A17 L-Gain 0db 3db"},
     {}},
    {"HighFreq",
     [](UpsFixture&, UpsFixture& b) { b.bytes()[kA17 + 2] = 1; },
     {"A17 H-Freq 3kHz 6kHz"},
     {}},
    {"HighGain",
     [](UpsFixture&, UpsFixture& b) { b.bytes()[kA17 + 3] = 52; },
     {"A17 H-Gain 0db -12db"},
     {}},
    {"Tempo",
     [](UpsFixture&, UpsFixture& b) { b.bytes()[kA17 + 83] = 100; },
     {"A17 tempo 120 bps 100 bps"},
     {}},
    {"StyleName",
     [](UpsFixture& a, UpsFixture& b) {
         // Both sides are named, so that the old and the new text in the expected line come from
         // this row and not from the fixture's default name.
         a.styleName(6, "POP1");
         b.styleName(6, "POP2");
     },
     {"A17 style name POP1 POP2"},
     {}},
    {"StyleNameZerosAgainstSpaces",
     [](UpsFixture& a, UpsFixture& b) {
         // The same letters padded with zeros in one file and spaces in the other. As text both
         // would read POP1, so the line must show all eight bytes of the field in hex.
         a.styleName(6, "POP1", '\0');
         b.styleName(6, "POP1", ' ');
     },
     {"A17 style name 50 4F 50 31 00 00 00 00 | 50 4F 50 31 20 20 20 20"},
     {}},
    {"PerformanceName",
     [](UpsFixture&, UpsFixture& b) { b.performanceName(6, "BALLAD"); },
     {"A17 performance name PERF007 BALLAD"},
     {}},
    {"TwoControlBytes",
     [](UpsFixture& a, UpsFixture& b) {
         // The literal is split because a hex escape takes every hex digit that follows it:
         // "\x01AB" in one piece would be a single escape, not a control byte and two letters.
         a.performanceName(6, "\x01"
                              "AB");
         // The names differ only in a byte that cannot be printed, so here too the expected line
         // falls back to hex, with the padding shown as 20.
         b.performanceName(6, "\x02"
                              "AB");
     },
     {"A17 performance name 01 41 42 20 20 20 20 20 | 02 41 42 20 20 20 20 20"},
     {}},
    {"StyleLink",
     [](UpsFixture& a, UpsFixture& b) {
         // Name and record are alike on both sides and only the link code differs, so a second
         // line for the style name would fail the case.
         a.externalStyle(6, "POP1", 5);
         b.externalStyle(6, "POP1", 255);
     },
     {"A17 style link ZIP (ID5) Floppy (FDD)"},
     {}},
    {"MidiLink",
     [](UpsFixture& a, UpsFixture& b) {
         // Code 5 reads as ZIP (ID5), while code 3 has no drive name and reads as plain ID3.
         a.song(6, "SONG1", 5);
         b.song(6, "SONG1", 3);
     },
     {"A17 midi link ZIP (ID5) ID3"},
     {}},
    {"MidiByteOfARecordWithoutSong",
     [](UpsFixture& a, UpsFixture& b) {
         // Without a song the byte links nothing, so the difference is still reported but as raw
         // hex, not as the names of drives.
         a.midiLink(6, 0);
         b.midiLink(6, 3);
     },
     {"A17 midi link 00 | 03"},
     {}},
    {"SongName",
     [](UpsFixture& a, UpsFixture& b) {
         a.song(6, "SONG1", 5);
         b.song(6, "SONG2", 5);
     },
     {"A17 song name SONG1 SONG2"},
     {}},
    {"DiskLinkStyleLink",
     [](UpsFixture&, UpsFixture& b) { b.bytes()[kDls12] = 255; },
     {"DLS 12 link ZIP (ID5) Floppy (FDD)"},
     {}},
    {"DiskLinkStyleName",
     [](UpsFixture&, UpsFixture& b) { b.diskLinkStyleName(11, "POP2"); },
     {"DLS 12 name DLS012 POP2"},
     {}},
    {"Signature",
     [](UpsFixture&, UpsFixture& b) { flip(b, 3); },
     {},
     {"bytes 0\u201311 (signature): 1 differ"}},
    {"BeforeTheDiskLinkStyles",
     [](UpsFixture&, UpsFixture& b) { flip(b, 608); },
     {},
     {"bytes 12\u2013608: 1 differ"}},
    {"DiskLinkStyleOtherByte",
     [](UpsFixture&, UpsFixture& b) { flip(b, kDls12 + 11); },
     {},
     {"Disk Link Style 12: 1 other byte differs"}},
    {"BetweenEntriesAndRecords",
     [](UpsFixture&, UpsFixture& b) {
         // Both ends of the gap: the 111 entries end at 609 + 12 * 111 = 1941, and 2096 is the
         // last byte before the first record at 2097. A bound off by one would lose one of the two
         // or give it to a neighbour.
         flip(b, 1941);
         flip(b, 2096);
     },
     {},
     {"bytes 1941\u20132096: 2 differ"}},
    {"RecordOtherBytes",
     [](UpsFixture&, UpsFixture& b) {
         // Offset 4 is the first byte after the four equalizer bytes, and 455 is the last byte of
         // a 456-byte record.
         flip(b, kA17 + 4);
         flip(b, kA17 + 455);
     },
     {},
     {"record A17: 2 other bytes differ"}},
    {"LastRecordOtherByte",
     [](UpsFixture&, UpsFixture& b) { flip(b, kC88 + 200); },
     {},
     {"record C88: 1 other byte differs"}},
    {"AfterTheLastRecord",
     [](UpsFixture& a, UpsFixture& b) {
         // `make` gets references, so it can replace both files with longer ones. The flipped byte
         // is the first one past the default length.
         a = UpsFixture(90000);
         b = UpsFixture(90000);
         flip(b, 89469);
     },
     {},
     {"bytes 89469 to the end: 1 differ"},
     90000},
    {"Length",
     [](UpsFixture&, UpsFixture& b) { b = UpsFixture(89472); },
     {},
     {"bytes 89469 to the end: 3 differ"}},
};

class UpsCompareTest : public ::testing::TestWithParam<CompareCase> {};

// Both result lists are turned into the words a user reads and compared whole, so an extra line, a
// missing one or a changed order fails as well as a wrong text.
TEST_P(UpsCompareTest, FindsExactlyTheOneDifference) {
    const CompareCase& c = GetParam();
    UpsFixture a;
    UpsFixture b;
    c.make(a, b);
    const UpsComparison comparison = compareUpsFiles(a.bytes(), b.bytes());

    std::vector<std::string> fieldLines;
    for (const FieldDifference& difference : comparison.fields) {
        fieldLines.push_back(differenceLine(difference));
    }
    std::vector<std::string> regionLines;
    for (const RegionDifference& difference : comparison.regions) {
        regionLines.push_back(regionDifferenceText(difference));
    }
    EXPECT_EQ(fieldLines, c.fieldLines);
    EXPECT_EQ(regionLines, c.regionLines);
    EXPECT_EQ(comparison.lengthA, a.bytes().size());
    EXPECT_EQ(comparison.lengthB, b.bytes().size());
    // The files are the same exactly when no field and no region is reported; the row with the
    // longer second file shows that a length difference must appear as a region.
    EXPECT_EQ(comparison.same(), c.fieldLines.empty() && c.regionLines.empty());
    // A file compared with a copy of itself is the same.
    EXPECT_TRUE(compareUpsFiles(b.bytes(), b.bytes()).same());
}

INSTANTIATE_TEST_SUITE_P(OneDifference, UpsCompareTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The first expectation uses two untouched fixtures, which shows that the fixture builds the same
// bytes each time; the later counts rest on that.
TEST(UpsCompareSummaryTest, CountsMemoriesByGroupThenEntriesAndOtherBytes) {
    UpsFixture a;
    UpsFixture b;
    EXPECT_EQ(compareSummary(compareUpsFiles(a.bytes(), b.bytes())), "The files are the same.");

    a.externalStyle(0, "POP1", 5).song(1, "SONG1", 5);
    b.externalStyle(0, "POP2", 3).song(1, "SONG1", 3); // two style fields of A11: one memory
    // A12 already differs in its midi link. The groups below add up to four, but A12 is one
    // memory, so A11, A12 and A13 make three.
    b.bytes()[2097 + 456 * 1] = 1;                     // L-Freq of A12
    b.bytes()[2097 + 456 * 2 + 83] = 99;               // tempo of A13
    // Entry 0 differs in name and link but counts once; with entry 5 that makes 2 Disk Link
    // Styles.
    b.diskLinkStyleName(0, "X").diskLinkStyleLink(0, 3).diskLinkStyleLink(5, 3);
    // Offset 100 lies before the entries and 2097 + 300 inside record A11, at bytes no field
    // covers, so they count as the 2 other bytes.
    flip(b, 100);
    flip(b, 2097 + 300);
    EXPECT_EQ(compareSummary(compareUpsFiles(a.bytes(), b.bytes())),
              "3 memories differ (styles 1, midis 1, equalizer 1, tempos 1); 2 Disk Link "
              "Styles; 2 other bytes");

    // The one byte beyond the shorter file counts as an other byte, and the lengths are added
    // because they differ. The tempos group is left out at zero, while the other groups stay.
    EXPECT_EQ(compareSummary(compareUpsFiles(UpsFixture().bytes(), UpsFixture(89470).bytes())),
              "0 memories differ (styles 0, midis 0, equalizer 0); 0 Disk Link Styles; 1 other "
              "byte; lengths 89469 and 89470");
}

constexpr std::chrono::milliseconds kNoWait{0};

TEST(UpsCompareFilesTest, AFileWithItselfIsTheSameFile) {
    testing::TempDir dir;
    UpsFixture().writeTo(dir / "gig.ups");
    UpsFixture other;
    other.tempo(0, 99).writeTo(dir / "old.ups");

    EXPECT_TRUE(compareUpsFilesAt(dir / "gig.ups", dir / "gig.ups", kNoWait).sameFile);
    // Another spelling of the same path, so comparing the paths as text would not be enough.
    EXPECT_TRUE(compareUpsFilesAt(dir / "gig.ups", dir.path() / "." / "gig.ups", kNoWait).sameFile);
    const FileComparison compared = compareUpsFilesAt(dir / "gig.ups", dir / "old.ups", kNoWait);
    EXPECT_FALSE(compared.sameFile);
    // An assertion and not an expectation, because the next line reads element 0.
    ASSERT_EQ(compared.comparison.fields.size(), 1u);
    EXPECT_EQ(differenceLine(compared.comparison.fields[0]), "A11 tempo 120 bps 99 bps");
    EXPECT_EQ(compared.b, other.bytes());
}

// A file over 16 MiB (sparse: the disk holds only its start) is refused by
// its size before a byte of it is read, as the first file or the second.
struct HugeCase {
    const char* name;
    bool hugeFirst;
};

class UpsCompareHugeFileTest : public ::testing::TestWithParam<HugeCase> {};

TEST_P(UpsCompareHugeFileTest, IsRefusedBeforeAnyRead) {
    testing::TempDir dir;
    const auto huge = dir / "huge.ups";
    const auto small = dir / "gig.ups";
    UpsFixture().writeTo(huge);
    UpsFixture().writeTo(small);
    // One byte over the limit: 16 * 1024 * 1024 + 1 = 16777217. The file still starts as a valid
    // one, so its size is the reason for the refusal.
    std::filesystem::resize_file(huge, std::uintmax_t(16) * 1024 * 1024 + 1);
    // Made only after both files are written and resized, so that the calls looked at below are
    // those of the compare.
    testing::RecordingFileSystem recorded;

    EXPECT_EQ(testing::thrownKind([&] {
                  GetParam().hugeFirst ? compareUpsFilesAt(huge, small, kNoWait)
                                       : compareUpsFilesAt(small, huge, kNoWait);
              }),
              UpsError::Kind::TooLarge);

    // Other calls on the file, such as opening it or asking its size, are allowed; only a read
    // fails the test.
    for (const testing::FileCall& call : recorded.callsOn(huge)) {
        EXPECT_NE(call.op, testing::FileCall::Op::Read) << "at " << call.offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UpsCompareHugeFileTest,
                         ::testing::Values(HugeCase{"First", true}, HugeCase{"Second", false}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor
