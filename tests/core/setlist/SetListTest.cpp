// The set list: which rows, which sections, the title, and how the rows fall
// onto pages.

#include "core/setlist/SetList.h"

#include "core/format/UpsParser.h"
#include "core/setlist/SetListPages.h"
#include "core/words/SetListText.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace relinkor::testing {
namespace {

// Builds UPS files in memory, parses them and checks the set list made from them, first its rows,
// sections and title and then its division into pages. Records are numbered from 0 to 191 and
// shown by labels such as A11, so the helpers reduce lists and pages to labels that can be
// compared at a glance. The page tests use lists built by the same buildSetList, so a fault in
// choosing rows would show there too.
UpsData dataOf(const UpsFixture& fixture) {
    return parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "gig.ups");
}

// Joins the rows of all sections in their order, which lets a test check the sequence apart from
// the bank division.
std::vector<std::string> labelsOf(const SetList& list) {
    std::vector<std::string> labels;
    for (const auto& section : list.sections) {
        for (const auto& row : section.rows) {
            labels.push_back(row.cell(SetListColumn::Memory));
        }
    }
    return labels;
}

std::vector<std::string> headingsOf(const SetList& list) {
    std::vector<std::string> headings;
    for (const auto& section : list.sections) {
        headings.push_back(section.heading);
    }
    return headings;
}

TEST(SetListTest, HoldsEveryMemoryInBanksWithTheTextsTheMemoriesWindowShows) {
    UpsFixture fixture;
    // The control character at the end of the name is expected as U+FFFD, and the link bytes 5 and
    // 255 as "ZIP (ID5)" and "Floppy (FDD)".
    fixture.performanceName(0, "Ballad\x01").externalStyle(0, "POP1", 5).song(0, "INTRO", 255);
    fixture.performanceName(100, "", '\0').styleName(100, "", '\0'); // no names at all
    const SetList list = buildSetList(dataOf(fixture), "gig.ups", "2026-12-31");

    EXPECT_EQ(list.title, "gig.ups \u2014 printed 2026-12-31");
    EXPECT_EQ(headingsOf(list), (std::vector<std::string>{"Bank A", "Bank B", "Bank C"}));
    for (const auto& section : list.sections) {
        EXPECT_EQ(section.rows.size(), 64u) << section.heading;
    }
    // A label is the bank, then two digits from 1 to 8. Record 190 is 62 within bank C, 62 / 8 is
    // 7 and the remainder 6, which gives C87.
    const auto labels = labelsOf(list);
    // Must stop the test when it fails, since the next lines index up to 191.
    ASSERT_EQ(labels.size(), 192u);
    EXPECT_EQ(labels[0], "A11");
    EXPECT_EQ(labels[191], "C88");

    const SetListRow& first = list.sections[0].rows[0];
    EXPECT_EQ(first.cells, (std::array<std::string, 7>{"A11", "Ballad\uFFFD", "POP1", "120 bps",
                                                       "INTRO", "ZIP (ID5)", "Floppy (FDD)"}));
    // Bank B starts at record 64, so record 100 is its row 36: 36 / 8 is 4 with remainder 4, hence
    // B55.
    const SetListRow& nameless = list.sections[1].rows[100 - 64];
    EXPECT_EQ(nameless.cell(SetListColumn::Memory), "B55");
    // The two blank names are shown differently: the performance gives eight replacement
    // characters, one for each place, while the style's cell stays empty.
    EXPECT_EQ(nameless.cell(SetListColumn::Performance), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"
                                                         "\uFFFD\uFFFD");
    EXPECT_EQ(nameless.cell(SetListColumn::Style), "");
}

struct SongCase {
    const char* name;
    UpsFixture fixture; // its record 0 is the one read
    const char* song;
    const char* midiLink;
};

// Lets GoogleTest print the case's name rather than the bytes of the whole fixture.
void PrintTo(const SongCase& c, std::ostream* os) {
    *os << c.name;
}

class SetListSongTest : public ::testing::TestWithParam<SongCase> {};

TEST_P(SetListSongTest, ShowsTheSongAndItsLinkAsTheMemoriesWindowDoes) {
    const auto& c = GetParam();
    const SetList list = buildSetList(dataOf(c.fixture), "gig.ups", "2026-12-31");
    const SetListRow& row = list.sections.at(0).rows.at(0);
    // A song name of question marks counts as no song, so its cell is blank like that of a memory
    // without one.
    EXPECT_EQ(row.cell(SetListColumn::Song), c.song);
    // A link byte without a song is still shown and marked: 6 gives "ID6 (no song)", while 0
    // leaves the cell blank.
    EXPECT_EQ(row.cell(SetListColumn::MidiLink), c.midiLink);
}

INSTANTIATE_TEST_SUITE_P(
    Songs, SetListSongTest,
    ::testing::Values(
        SongCase{"WithASong", UpsFixture().song(0, "INTRO", 5), "INTRO", "ZIP (ID5)"},
        SongCase{"NoSongAndLinkByteZero", UpsFixture().midiLink(0, 0), "", ""},
        SongCase{"NoSongButALinkByte", UpsFixture().midiLink(0, 6), "", "ID6 (no song)"},
        SongCase{"SongNameOfOtherQuestionMarks", UpsFixture().songName(0, "?").midiLink(0, 255), "",
                 "Floppy (FDD) (no song)"}),
    [](const auto& row) { return row.param.name; });

struct ChoiceCase {
    const char* name;
    SetListChoice choice;
    // Only the part after the date, which the test joins to the common start of the title.
    const char* titleEnd;
    std::vector<std::string> headings;
    std::vector<std::string> labels;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class SetListChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// Bank sections are kept only while the records ascend. {3, 64, 65, 190} falls into three banks,
// but {190, 3, 64} becomes one list in the order given, and so does {191, 0} even with the scope
// All. No records give no section at all.
TEST_P(SetListChoiceTest, ListsTheChosenRowsInTheirOrderAndSaysWhichInTheTitle) {
    const auto& c = GetParam();
    const SetList list = buildSetList(dataOf(UpsFixture()), "gig.ups", "2026-12-31", c.choice);
    // A filtered title counts against all 192 memories and a selected one gives its own count,
    // with the singular for one. The filter text is made printable as names are, so a tab in it
    // becomes U+FFFD.
    EXPECT_EQ(list.title, std::string("gig.ups \u2014 printed 2026-12-31") + c.titleEnd);
    EXPECT_EQ(headingsOf(list), c.headings);
    EXPECT_EQ(labelsOf(list), c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SetListChoiceTest,
    ::testing::Values(ChoiceCase{"FilteredInMemoryOrderKeepsBanks",
                                 {SetListChoice::Scope::Filtered, "ballad", {3, 64, 65, 190}},
                                 " (filtered: 'ballad', 4 of 192 memories)",
                                 {"Bank A", "Bank B", "Bank C"},
                                 {"A14", "B11", "B12", "C87"}},
                      ChoiceCase{"SortedOtherwiseIsOneList",
                                 {SetListChoice::Scope::Filtered, "x", {190, 3, 64}},
                                 " (filtered: 'x', 3 of 192 memories)",
                                 {""},
                                 {"C87", "A14", "B11"}},
                      ChoiceCase{"SelectedRows",
                                 {SetListChoice::Scope::Selected, "", {8, 9}},
                                 " (2 selected memories)",
                                 {"Bank A"},
                                 {"A21", "A22"}},
                      ChoiceCase{"OneSelectedRow",
                                 {SetListChoice::Scope::Selected, "", {191}},
                                 " (1 selected memory)",
                                 {"Bank C"},
                                 {"C88"}},
                      ChoiceCase{"OnlyMixedWithText",
                                 {SetListChoice::Scope::Filtered, "ballad", {3}, true},
                                 " (filtered: 'ballad', only those that make it mixed, 1 of 192 "
                                 "memories)",
                                 {"Bank A"},
                                 {"A14"}},
                      ChoiceCase{"OnlyMixedWithoutText",
                                 {SetListChoice::Scope::Filtered, "", {3, 4}, true},
                                 " (filtered: only those that make it mixed, 2 of 192 memories)",
                                 {"Bank A"},
                                 {"A14", "A15"}},
                      ChoiceCase{"AllInAnotherOrderIsOneListWithNoScope",
                                 {SetListChoice::Scope::All, "", {191, 0}},
                                 "",
                                 {""},
                                 {"C88", "A11"}},
                      ChoiceCase{"FilterTextIsShownPrintable",
                                 {SetListChoice::Scope::Filtered, "a\tb", {}},
                                 " (filtered: 'a\uFFFDb', 0 of 192 memories)",
                                 {},
                                 {}}),
    [](const auto& row) { return row.param.name; });

TEST(SetListTest, RefusesARecordBeyondTheFile) {
    // Record 192 is the first one past the end, as the last memory C88 is record 191.
    const SetListChoice choice{SetListChoice::Scope::Selected, "", {192}};
    EXPECT_THROW(buildSetList(dataOf(UpsFixture()), "gig.ups", "today", choice), std::out_of_range);
}

// --- Pages ----------------------------------------------------------------

using Pages = std::vector<std::vector<std::string>>; // each piece as "A11-A48"

// Turns each piece into its first and last label, so an expected layout reads as "A11-A48".
Pages piecesOf(const SetList& list, const SetListPageSpace& space) {
    Pages pages;
    for (const auto& page : paginateSetList(list, space)) {
        std::vector<std::string> pieces;
        for (const auto& piece : page) {
            const auto& rows = list.sections[piece.section].rows;
            // endRow is one past the piece's last row, hence the step back; a piece must therefore
            // hold at least one row.
            pieces.push_back(rows[piece.firstRow].cell(SetListColumn::Memory) + "-" +
                             rows[piece.endRow - 1].cell(SetListColumn::Memory));
        }
        pages.push_back(pieces);
    }
    return pages;
}

// Uses the selected scope because it takes any records in any order; the title plays no part in
// the page tests.
SetList listOf(std::vector<std::size_t> records) {
    return buildSetList(dataOf(UpsFixture()), "gig.ups", "today",
                        {SetListChoice::Scope::Selected, "", std::move(records)});
}

// The end is not included, so recordsFrom(0, 64) is bank A. It must not be below `first`, or the
// unsigned difference wraps round to a huge size.
std::vector<std::size_t> recordsFrom(std::size_t first, std::size_t end) {
    std::vector<std::size_t> records(end - first);
    std::iota(records.begin(), records.end(), first);
    return records;
}

struct PageCase {
    const char* name;
    SetList list;
    // The lines on a page, then the lines a heading takes up.
    SetListPageSpace space;
    // An empty list is expected to give one page without pieces, not no pages.
    Pages pages;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class SetListPagesTest : public ::testing::TestWithParam<PageCase> {};

// With 23 lines and a heading of 3, a page holds 20 memories. The first half of bank A has 32, so
// A11-A34 fills one page and the remaining 12, A35-A48, go on the next; A51 still starts a page of
// its own. With 12 lines, a bank of 3 takes 6 and leaves 6, too few for the 7 that a bank of 4
// needs, so the second bank moves on whole.
TEST_P(SetListPagesTest, PutsEachPieceWhereTheRulesSay) {
    const auto& c = GetParam();
    EXPECT_EQ(piecesOf(c.list, c.space), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SetListPagesTest,
    ::testing::Values(
        // 3 heading lines + 64 memories = 67 lines: a bank fits on a page.
        PageCase{"BankOnAPageWhereItFits",
                 listOf(recordsFrom(0, 192)),
                 {67, 3},
                 {{"A11-A88"}, {"B11-B88"}, {"C11-C88"}}},
        // One line short: every bank is split between A48 and A51.
        PageCase{"BankTooLongIsSplitBetweenA48AndA51",
                 listOf(recordsFrom(0, 192)),
                 {66, 3},
                 {{"A11-A48"}, {"A51-A88"}, {"B11-B48"}, {"B51-B88"}, {"C11-C48"}, {"C51-C88"}}},
        // A half that does not fit runs on to the next page.
        PageCase{"HalfTooLongRunsOn",
                 listOf(recordsFrom(0, 64)),
                 {23, 3},
                 {{"A11-A34"}, {"A35-A48"}, {"A51-A74"}, {"A75-A88"}}},
        PageCase{"SmallBanksShareAPage",
                 listOf({0, 1, 64, 65, 128}),
                 {20, 3},
                 {{"A11-A12", "B11-B12", "C11-C11"}}},
        PageCase{"BankThatFitsAPageButNotTheRestStartsANewOne",
                 listOf({0, 1, 2, 64, 65, 66, 67}),
                 {12, 3},
                 {{"A11-A13"}, {"B11-B14"}}},
        PageCase{"OneListRunsOnFromPageToPage",
                 listOf({5, 4, 3, 2, 1, 0}),
                 {6, 3},
                 {{"A16-A14"}, {"A13-A11"}}},
        PageCase{"EmptyListHasOnePage", listOf({}), {10, 3}, {{}}}),
    [](const auto& row) { return row.param.name; });

TEST(SetListPagesTest, RefusesAPageTooSmallForAHeadingAndAMemory) {
    // The heading alone takes all 3 lines, so no memory could ever be placed and the call has to
    // throw.
    EXPECT_THROW(paginateSetList(listOf({0}), {3, 3}), std::invalid_argument);
}

} // namespace
} // namespace relinkor::testing
