// Selective edits: for each scope, the bytes written are exactly those of the
// chosen records and entries under the rules that stay (254, midi 0, no
// song), and an undo gives back the file byte for byte.

#include "core/edit/EditScope.h"
#include "core/edit/GlobalEdits.h"
#include "core/edit/MemoryList.h"
#include "core/edit/ScopeFilter.h"
#include "core/errors/Error.h"
#include "core/format/UpsFile.h"
#include "core/history/EditHistory.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace relinkor {
namespace {

using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;

// Offsets spelled out here on purpose, independently of the layout table.
std::size_t rec(std::size_t base, std::size_t r) {
    // The base is the field's offset in record 0 and records lie 456 bytes apart, so the style
    // link of record 10 is at 2364 + 4560 = 6924.
    return base + 456 * r;
}

// Since nothing is on 6 beforehand, every byte a relink writes is a visible change, and the
// reported counts can be compared with the rows' lists.
constexpr std::uint8_t kNewLink = 6; // ID6: no record of the fixture is on it

// Every record: external style "STYLE" on ZIP, song "SONG" on ZIP,
// equalizer 200Hz 0db 3kHz 0db; the exceptions below, by record index.
const std::set<std::size_t> kInternal = {1, 70, 150};       // A12, B17, C37
const std::set<std::size_t> kMidiZero = {2, 65};            // A13, B12: a song, midi link 0
// These tell the two kinds of midi relink apart: a relink of all writes their byte, a relink of
// chosen memories skips them.
const std::set<std::size_t> kSonglessLinked = {3, 66, 190}; // no song, midi link 5
const std::set<std::size_t> kSonglessZero = {4};            // no song, midi link 0
const std::set<std::size_t> kOnId3 = {10, 64, 100, 160};    // style "ID3STY" on ID3
const std::size_t kOnFloppy = 12;                           // style on the floppy
const std::size_t kMidiOnId3 = 11;                          // song on ID3

// The loop gives all records the same content and the later calls overwrite single fields, so the
// exceptions must come after it. A changed index here has to be carried into the lists of
// kScopeRows.
UpsFixture scopeFixture() {
    UpsFixture f(89469 + 64);
    for (std::size_t r = 0; r < 192; ++r) {
        f.externalStyle(r, "STYLE", 5).song(r, "SONG", 5).equalizer(r, 0, 64, 0, 64);
    }
    for (std::size_t r : kInternal) {
        f.styleLink(r, 254);
    }
    for (std::size_t r : kMidiZero) {
        f.midiLink(r, 0);
    }
    // A name of eight question marks is what stands for no song; the link byte is set on its own,
    // so it can be 5 although there is no song to link.
    for (std::size_t r : kSonglessLinked) {
        f.songName(r, "????????").midiLink(r, 5);
    }
    for (std::size_t r : kSonglessZero) {
        f.songName(r, "????????").midiLink(r, 0);
    }
    // This replaces the style name along with the link, which lets these records use another Disk
    // Link Style entry than the rest.
    for (std::size_t r : kOnId3) {
        f.externalStyle(r, "ID3STY", 3);
    }
    f.styleLink(kOnFloppy, 255);
    f.song(kMidiOnId3, "SONG", 3);
    // The text "show" is put once into each kind of name a search looks at: performance names (20
    // and 130), a style name (140) and a song name (180), in differing case to show that case is
    // ignored.
    f.performanceName(20, "MY SHOW").performanceName(130, "Show 2");
    f.externalStyle(140, "showbiz", 5);
    f.song(180, "SHOWSONG", 5);
    // The entries pair up with style names in use, again regardless of case: entry 0 with STYLE, 5
    // with showbiz of record 140, 7 with ID3STY of the records in kOnId3. The choice Used is
    // tested against these three.
    f.diskLinkStyleName(0, "STYLE").diskLinkStyleName(5, "SHOWBIZ").diskLinkStyleName(7, "id3sty");
    return f;
}

// Both ends are included, so range(56, 71) is the 16 records A81 to B18. A first above last gives
// an empty list.
std::vector<std::size_t> range(std::size_t first, std::size_t last) {
    std::vector<std::size_t> indices;
    for (std::size_t i = first; i <= last; ++i) {
        indices.push_back(i);
    }
    return indices;
}

// Works on its own copy, so the shared lists below stay whole, and keeps the order of what
// remains. An index that is in a set but not in the list is simply ignored.
std::vector<std::size_t> without(std::vector<std::size_t> indices,
                                 std::initializer_list<std::set<std::size_t>> left) {
    for (const auto& set : left) {
        indices.erase(std::remove_if(indices.begin(), indices.end(),
                                     [&](std::size_t i) { return set.count(i) > 0; }),
                      indices.end());
    }
    return indices;
}

// These two must stay above kScopeRows: globals of one source file are initialised in the order
// they are defined, and the rows copy from them.
const std::vector<std::size_t> kAllRecords = range(0, 191);
const std::vector<std::size_t> kAllEntries = range(0, 110);

enum class Edit { Styles, Midis, Equalizer };

struct ScopeRow {
    const char* name;
    Edit edit;
    ScopeFilter filter; // empty: the scope of all
    // With no value the scope decides: the scope of all takes every entry (AllStyles), while a
    // filtered scope takes none (OneMemoryStyles).
    std::optional<DiskLinkStyleChoice> diskLinkStyles;
    // The records that end up different, which can be fewer than those chosen. For A11-A15 a style
    // relink lists four, because A12 is internal.
    std::vector<std::size_t> records; // whose bytes change
    std::vector<std::size_t> entries; // Disk Link Styles whose link changes
    // The number in this name counts the chosen memories, not the changed ones:
    // RulesThatStayStyles says 5 memories although 4 change. The scope of all carries no number.
    const char* undoName;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the row's raw bytes.
void PrintTo(const ScopeRow& row, std::ostream* os) {
    *os << row.name;
}

// The other parts of the filter stay unset and so don't narrow the choice.
ScopeFilter only(const char* memories) {
    ScopeFilter filter;
    filter.memories = parseMemoryList(memories);
    return filter;
}

// Several codes mean any one of them, while the memories narrow the result further: {3, 255}
// within A11-B88 keeps 10, 12, 64 and 100 but drops 160, which is in bank C. A null pointer leaves
// the memories unlimited.
ScopeFilter linkedTo(std::vector<LinkCode> codes, const char* memories = nullptr) {
    ScopeFilter filter = memories ? only(memories) : ScopeFilter{};
    filter.linkedTo = std::move(codes);
    return filter;
}

ScopeFilter named(const char* text) {
    ScopeFilter filter;
    filter.nameContains = text;
    return filter;
}

// Needs the table of the same file the edit will be applied to, because filters by link or name
// are settled here into fixed record indices.
GlobalEdit makeEdit(const ScopeRow& row, const PerformanceTable& table) {
    const GlobalEdit::Kind kind = row.edit == Edit::Styles  ? GlobalEdit::Kind::StyleRelink
                                  : row.edit == Edit::Midis ? GlobalEdit::Kind::MidiRelink
                                                            : GlobalEdit::Kind::Equalizer;
    // scopedLinkOf picks the link that linkedTo is tested against: the midi link for a midi
    // relink, the style link for the other two. That is why code 3 finds record 11 for midis but
    // 10, 64, 100 and 160 for the equalizer.
    const EditScope scope = makeScope(row.filter, table, scopedLinkOf(kind), row.diskLinkStyles);
    switch (row.edit) {
    case Edit::Styles:
        return GlobalEdit::styleRelink(kNewLink, scope);
    case Edit::Midis:
        return GlobalEdit::midiRelink(kNewLink, scope);
    case Edit::Equalizer:
        // The equalizer leaves the switch for the return below, so the function ends in a return
        // on every path.
        break;
    }
    return GlobalEdit::equalizer({1, 9, 1, 15}, scope); // 400Hz -3db 6kHz 3db
}

/// The file as the row's edit must leave it.
std::vector<std::uint8_t> expectedAfter(const ScopeRow& row, std::vector<std::uint8_t> bytes) {
    // The expected file is built from the row's lists and plain offsets alone, without asking the
    // edit code, so a mistake there can't hide by appearing on both sides.
    for (std::size_t r : row.records) {
        switch (row.edit) {
        case Edit::Styles:
            bytes[rec(2364, r)] = kNewLink;
            break;
        case Edit::Midis:
            bytes[rec(2363, r)] = kNewLink;
            break;
        case Edit::Equalizer:
            bytes[rec(2097, r)] = 1;
            // A gain is stored as 64 plus its db, and a gain position is 12 plus its db: position
            // 9 is -3db and is stored as 61, position 15 is 3db and is stored as 67. Frequencies
            // are stored as their position.
            bytes[rec(2098, r)] = 61;
            bytes[rec(2099, r)] = 1;
            bytes[rec(2100, r)] = 67;
            break;
        }
    }
    for (std::size_t k : row.entries) {
        // Entries lie 12 bytes apart, so the last one, 110, has its link at 609 + 1320 = 1929.
        // Rows for midis and the equalizer leave this list empty, as those edits have no part in
        // Disk Link Styles.
        bytes[609 + 12 * k] = kNewLink;
    }
    return bytes;
}

// clang-format off
const ScopeRow kScopeRows[] = {
    {"AllStyles", Edit::Styles, {}, std::nullopt, without(kAllRecords, {kInternal}), kAllEntries,
     "Styles relink"},
    {"AllMidis", Edit::Midis, {}, std::nullopt,
     without(kAllRecords, {kMidiZero, kSonglessZero}), {}, "Midi's relink"},
    {"AllEqualizer", Edit::Equalizer, {}, std::nullopt, kAllRecords, {}, "Equalizer"},
    {"OneMemoryStyles", Edit::Styles, only("A17"), std::nullopt, {6}, {},
     "Styles relink of 1 memory"},
    {"OneMemoryMidis", Edit::Midis, only("a17"), std::nullopt, {6}, {},
     "Midi's relink of 1 memory"},
    {"OneMemoryEqualizer", Edit::Equalizer, only(" A17 "), std::nullopt, {6}, {},
     "Equalizer of 1 memory"},
    {"RangeAcrossBanksStylesWithUsedDiskLinkStyles", Edit::Styles, only("A81-B18"),
     DiskLinkStyleChoice::Used, without(range(56, 71), {kInternal}), {0, 7},
     "Styles relink of 16 memories"},
    {"RangeAcrossBanksMidis", Edit::Midis, only("A81-B18"), std::nullopt,
     without(range(56, 71), {kMidiZero, kSonglessLinked}), {}, "Midi's relink of 16 memories"},
    {"RangeAndListEqualizer", Edit::Equalizer, only("A81-B18,C81,B35"), std::nullopt,
     [] {
         // The range gives 16 records, and B35 (64 + 20 = 84) and C81 (128 + 56 = 184) make the 18
         // that the undo name counts.
         auto records = range(56, 71);
         records.insert(records.end(), {84, 184});
         return records;
     }(),
     {}, "Equalizer of 18 memories"},
    {"ByStyleLink", Edit::Styles, linkedTo({3}), std::nullopt, {10, 64, 100, 160}, {},
     "Styles relink of 4 memories"},
    {"ByStyleLinkEitherOfTwo", Edit::Styles, linkedTo({3, 255}), DiskLinkStyleChoice::All,
     {10, 12, 64, 100, 160}, kAllEntries, "Styles relink of 5 memories"},
    {"ByStyleLinkWithinMemories", Edit::Styles, linkedTo({3, 255}, "A11-B88"),
     DiskLinkStyleChoice::None, {10, 12, 64, 100}, {}, "Styles relink of 4 memories"},
    {"ByMidiLinkForAMidiRelink", Edit::Midis, linkedTo({3}), std::nullopt, {11}, {},
     "Midi's relink of 1 memory"},
    {"EqualizerByStyleLink", Edit::Equalizer, linkedTo({3}), std::nullopt, {10, 64, 100, 160},
     {}, "Equalizer of 4 memories"},
    {"ByNameStylesWithUsedDiskLinkStyles", Edit::Styles, named("show"),
     DiskLinkStyleChoice::Used, {20, 130, 140, 180}, {0, 5}, "Styles relink of 4 memories"},
    {"ByNameEqualizer", Edit::Equalizer, named("SHOW"), std::nullopt, {20, 130, 140, 180}, {},
     "Equalizer of 4 memories"},
    {"RulesThatStayStyles", Edit::Styles, only("A11-A15"), std::nullopt, {0, 2, 3, 4}, {},
     "Styles relink of 5 memories"},
    {"RulesThatStayMidis", Edit::Midis, only("A11-A15"), std::nullopt, {0, 1}, {},
     "Midi's relink of 5 memories"},
    {"RulesThatStayEqualizer", Edit::Equalizer, only("A11-A15"), std::nullopt, range(0, 4), {},
     "Equalizer of 5 memories"},
    // Chosen memories that happen to be all 192 still skip the records without a song.
    {"AllChosenMidis", Edit::Midis, only("A11-C88"), std::nullopt,
     without(kAllRecords, {kMidiZero, kSonglessZero, kSonglessLinked}), {},
     "Midi's relink of 192 memories"},
    {"AllChosenStylesNoDiskLinkStyles", Edit::Styles, {}, DiskLinkStyleChoice::None,
     without(kAllRecords, {kInternal}), {}, "Styles relink of 192 memories"},
};
// clang-format on

class ScopedEditTest : public ::testing::TestWithParam<ScopeRow> {
protected:
    // Runs anew for each row with a directory of its own, so no row sees the edits of another.
    // original_ stays untouched in memory as the reference for both the edit and the undo.
    void SetUp() override {
        original_ = scopeFixture();
        path_ = dir_ / "show.ups";
        original_.writeTo(path_);
    }
    TempDir dir_;
    std::filesystem::path path_;
    UpsFixture original_;
};

TEST_P(ScopedEditTest, WritesTheChosenRecordsOnlyAndUndoesByteForByte) {
    const ScopeRow& row = GetParam();
    // The table is read back from the file on disk, so the scope is made from what the parser sees
    // there.
    const GlobalEdit edit = makeEdit(row, loadUpsFile(path_).table);
    EXPECT_EQ(edit.name(), row.undoName);

    const EditOutcome outcome = applyEdit(path_, edit);
    // byteDifferences gives an empty text for equal bytes. Comparing the whole file also catches a
    // byte written outside the chosen records.
    EXPECT_EQ(testing::byteDifferences(readAllBytes(path_), expectedAfter(row, original_.bytes())),
              "");
    EXPECT_EQ(outcome.report.recordsChanged, row.records.size());
    EXPECT_EQ(outcome.report.diskLinkStylesChanged, row.entries.size());

    EditHistory history;
    // The step is built from the change that applyEdit returned and must be recorded before undo
    // has anything to take back. Redo then has to give the very bytes of the first edit.
    history.record(HistoryStep::of(edit.name(), outcome.change));
    history.undo(path_);
    EXPECT_EQ(testing::byteDifferences(readAllBytes(path_), original_.bytes()), "");
    history.redo(path_);
    EXPECT_EQ(testing::byteDifferences(readAllBytes(path_), expectedAfter(row, original_.bytes())),
              "");
}

INSTANTIATE_TEST_SUITE_P(Scopes, ScopedEditTest, ::testing::ValuesIn(kScopeRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ScopedEditEmptyTest, AScopeThatMatchesNothingIsRefusedAndWritesNothing) {
    TempDir dir;
    const auto path = dir / "show.ups";
    const UpsFixture original = scopeFixture();
    original.writeTo(path);
    // Each filter misses for its own reason: no name has the text, no song is on 1, and the
    // records on ID3 start at 10, past A11-A18 (0 to 7).
    const struct {
        const char* name;
        ScopeFilter filter;
        GlobalEdit::Kind kind;
    } rows[] = {
        {"NoName", named("nowhere"), GlobalEdit::Kind::StyleRelink},
        {"NoLink", linkedTo({1}), GlobalEdit::Kind::MidiRelink},
        {"LinkOutsideTheMemories", linkedTo({3}, "A11-A18"), GlobalEdit::Kind::Equalizer},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            // This form of applyEdit hands the parsed file to a function that makes the edit. The
            // error is thrown by makeScope inside it, and must come out through applyEdit with
            // nothing written.
            applyEdit(path, [&](const UpsData& file) {
                const EditScope scope = makeScope(row.filter, file.table, scopedLinkOf(row.kind),
                                                  DiskLinkStyleChoice::All);
                // Reached only if makeScope accepts the filter, so the same edit serves all rows,
                // whatever their kind. Asking for all Disk Link Styles must not save a scope that
                // has no memory.
                return GlobalEdit::styleRelink(kNewLink, scope);
            });
            ADD_FAILURE() << "written";
        } catch (const Error& error) {
            EXPECT_EQ(error.id(), ErrorId::NoMemoryMatches);
            EXPECT_STREQ(error.what(), "No memory matches: nothing was written.");
        }
        // Checked after the catch, so it also runs for a row that was wrongly accepted.
        EXPECT_EQ(testing::byteDifferences(readAllBytes(path), original.bytes()), "");
    }
}

TEST(ScopedEditPlanTest, TheScopeOfAllPlansTheBytesOfTheMainWindowsEdits) {
    const auto bytes = scopeFixture().bytes();
    // set() without arguments turns on every bit, so this scope names all 192 records and all 111
    // entries one by one instead of being the scope of all.
    const EditScope chosenAll = EditScope::of(RecordSet().set(), EntrySet().set());
    // Whole plans are compared, so offsets and values must agree for both ways of saying all.
    EXPECT_EQ(GlobalEdit::styleRelink(kNewLink).plan(bytes),
              GlobalEdit::styleRelink(kNewLink, chosenAll).plan(bytes));
    EXPECT_EQ(GlobalEdit::equalizer({1, 9, 1, 15}).plan(bytes),
              GlobalEdit::equalizer({1, 9, 1, 15}, chosenAll).plan(bytes));

    // The midi relink of all relinks the records without a song whose byte is
    // not 0 (A14, B13, C87); chosen, even all 192, it leaves them alone.
    std::set<std::size_t> global;
    // The offsets go into std::set because set_difference and includes below need sorted ranges.
    for (const auto& patch : GlobalEdit::midiRelink(kNewLink).plan(bytes)) {
        global.insert(patch.offset);
    }
    std::set<std::size_t> chosen;
    for (const auto& patch : GlobalEdit::midiRelink(kNewLink, chosenAll).plan(bytes)) {
        chosen.insert(patch.offset);
    }
    std::set<std::size_t> onlyGlobal;
    std::set_difference(global.begin(), global.end(), chosen.begin(), chosen.end(),
                        std::inserter(onlyGlobal, onlyGlobal.end()));
    // These are the midi link bytes of kSonglessLinked; the first is 2363 + 1368 = 3731. Record 4
    // is missing because its byte is 0, which both relinks skip.
    EXPECT_EQ(onlyGlobal,
              (std::set<std::size_t>{2363 + 456 * 3, 2363 + 456 * 66, 2363 + 456 * 190}));
    // The difference above looks one way only; this makes sure that the chosen relink writes
    // nothing the relink of all would not.
    EXPECT_TRUE(std::includes(global.begin(), global.end(), chosen.begin(), chosen.end()));
}

} // namespace
} // namespace relinkor
