// Link statistics gathered by the loader, and the summary texts.

#include "core/format/UpsParser.h"
#include "core/view/LinkSummary.h"
#include "tests/support/NoTarget.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace relinkor {
namespace {

using testing::UpsFixture;

// Lies outside the range of a byte, so it cannot be mistaken for a stored link code.
constexpr int kNoSong = -1;

// One arrangement of links and the two summaries it must give. The position in a list is the
// record number, and the links are ints so that kNoSong fits beside the byte values.
struct StatisticsCase {
    const char* name;
    std::vector<int> styleLinks; // records 0.. ; every other record 254
    std::vector<int> midiLinks;  // kNoSong: no song; every other record no song
    const char* styleText;
    const char* midiText;
};

void PrintTo(const StatisticsCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkStatisticsTest : public ::testing::TestWithParam<StatisticsCase> {};

// Writes the links into a fixture, parses its bytes and compares the texts made from the loader's
// tallies, so the counting and the wording are tested together.
TEST_P(LinkStatisticsTest, SummaryTexts) {
    const auto& c = GetParam();
    UpsFixture f;
    for (std::size_t r = 0; r < c.styleLinks.size(); ++r) {
        f.externalStyle(r, "ST", static_cast<std::uint8_t>(c.styleLinks[r]));
    }
    for (std::size_t r = 0; r < c.midiLinks.size(); ++r) {
        if (c.midiLinks[r] != kNoSong) {
            f.song(r, "SONG", static_cast<std::uint8_t>(c.midiLinks[r]));
        } else {
            // The leading "?" marks a record without a song. The link byte beside it is still 6,
            // so a count that went by the byte alone would include this record and change the
            // summary.
            f.songName(r, "?NOSONG?").midiLink(r, 6);
        }
    }
    const auto data = parseUpsData(f.bytes().data(), f.bytes().size(), "t.ups");
    EXPECT_EQ(linkSummaryText(data.statistics.styles), c.styleText);
    EXPECT_EQ(linkSummaryText(data.statistics.midis), c.midiText);
}

// A summary is the one code all counted records share, or mixed; records
// that are not counted never hide a difference between counted ones.
INSTANTIATE_TEST_SUITE_P(
    Examples, LinkStatisticsTest,
    ::testing::Values(
        StatisticsCase{"NothingCounted", {}, {}, "None", "None"},
        StatisticsCase{"OneStyleOnId3", {3}, {}, "1 links to ID3", "None"},
        StatisticsCase{"TwelveOnZip",
                       {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                       {5, 5},
                       "12 links to ZIP (ID5)",
                       "2 links to ZIP (ID5)"},
        StatisticsCase{
            "NeighboursDiffer", {3, 5}, {3, 5}, "2 links to Mixed ID's", "2 links to Mixed ID's"},
        StatisticsCase{
            "InternalStyleDoesNotHideDifference", {5, 254, 3}, {}, "2 links to Mixed ID's", "None"},
        StatisticsCase{"ZipBetweenFloppiesBehindInternals",
                       {255, 254, 5, 254, 255},
                       {},
                       "3 links to Mixed ID's",
                       "None"},
        StatisticsCase{"AllFloppy", {255, 255, 254, 255}, {}, "3 links to Floppy (FDD)", "None"},
        StatisticsCase{"FirstRecordWithoutSong", {}, {kNoSong, 5}, "None", "1 links to ZIP (ID5)"},
        StatisticsCase{"GapBetweenSameSongs", {}, {5, kNoSong, 5}, "None", "2 links to ZIP (ID5)"},
        StatisticsCase{"MissingSongDoesNotHideDifference",
                       {},
                       {3, kNoSong, 5},
                       "None",
                       "2 links to Mixed ID's"},
        StatisticsCase{"SongLinkedToZeroCounts", {}, {0, 0}, "None", "2 links to ID0"},
        StatisticsCase{"StoredCode250", {250}, {}, "1 links to Mixed ID's", "None"},
        StatisticsCase{"StoredCodeOfNoTarget",
                       {testing::codeThatIsNoTarget()},
                       {testing::codeThatIsNoTarget()},
                       "1 links to Internal",
                       "1 links to Internal"},
        StatisticsCase{"EveryRecordOnFloppy",
                       std::vector<int>(192, 255),
                       {},
                       "192 links to Floppy (FDD)",
                       "None"}),
    [](const ::testing::TestParamInfo<StatisticsCase>& row) { return row.param.name; });

// An empty reason means that style copying is available. Internal styles (254) do not stand in its
// way, as the first row shows, but a file with no external style at all is refused too, with
// "None" as its present state.
TEST(LinkStatisticsTest, StyleCopyingSaysWhyItIsUnavailable) {
    const struct {
        const char* name;
        std::vector<int> styleLinks;
        const char* reason;
    } rows[] = {
        {"AllFloppy", {255, 254, 255}, ""},
        {"NoExternalStyle",
         {},
         "Style copying needs every external style on Floppy (FDD); now: None"},
        {"OneOnZip",
         {255, 5},
         "Style copying needs every external style on Floppy (FDD); now: 2 links to Mixed ID's"},
        {"AllOnId3",
         {3, 3, 3},
         "Style copying needs every external style on Floppy (FDD); now: 3 links to ID3"},
    };
    for (const auto& row : rows) {
        UpsFixture f;
        for (std::size_t r = 0; r < row.styleLinks.size(); ++r) {
            f.externalStyle(r, "ST", static_cast<std::uint8_t>(row.styleLinks[r]));
        }
        const auto data = parseUpsData(f.bytes().data(), f.bytes().size(), "t.ups");
        // The reason ends with the same words as the styles' summary, so a change to the summary
        // texts also changes the expected reasons above.
        EXPECT_EQ(styleCopyingUnavailableReason(data.statistics), row.reason) << row.name;
    }
}

// The only differing link is in record 191, the last one. A loop that ended one record early would
// count 191 styles and report them all as being on Floppy (FDD).
TEST(LinkStatisticsTest, LastRecordAloneMakesItMixed) {
    UpsFixture f;
    for (std::size_t r = 0; r < 191; ++r) {
        f.externalStyle(r, "ST", 255);
    }
    f.externalStyle(191, "ST", 5);
    const auto data = parseUpsData(f.bytes().data(), f.bytes().size(), "t.ups");
    EXPECT_EQ(data.statistics.styles.count, 192);
    EXPECT_EQ(data.statistics.styles.summaryCode, link::kMixed);
    // ZIP stands first although its record is the last one read, so the lines do not follow the
    // order of the records.
    EXPECT_EQ(linkBreakdownText(data.statistics.styles), "ZIP (ID5): 1\nFloppy (FDD): 191");
}

// The code that is no target and 250 are different codes but both read Internal, so they share one
// line with the count 2. The three links to code 5 add up to 3, and the lines come out as ID0,
// ID3, ZIP although 5 was added first.
TEST(LinkStatisticsTest, BreakdownMergesCodesWithTheSameText) {
    LinkTally tally;
    for (LinkCode code : {LinkCode{5}, LinkCode{3}, LinkCode{5}, testing::codeThatIsNoTarget(),
                          LinkCode{250}, LinkCode{0}, LinkCode{5}}) {
        tally.add(code);
    }
    EXPECT_EQ(linkBreakdownText(tally), "ID0: 1\nID3: 1\nZIP (ID5): 3\nInternal: 2");
    // An empty tally gives an empty breakdown, unlike the summary, which says "None".
    EXPECT_EQ(linkBreakdownText(LinkTally{}), "");
}

} // namespace
} // namespace relinkor
