// What an edit would change, from its own plan over the loaded bytes:
// checked against the file the edit really writes.

#include "core/edit/EditPreview.h"

#include "core/format/UpsFile.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"
#include "core/view/MixedLinks.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace relinkor {
namespace {

namespace L = layout;
using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;

// Checks that a preview worked out from loaded bytes matches what the edit then does to a file on
// disk. One fixture with varied links and equalizers feeds a table of edits; each is previewed,
// applied to a temporary file and compared byte by byte through offsets written out by hand. The
// order matters: the file is loaded and previewed first, then read before and after the write. The
// remaining tests cover the sentences, the way from an offset to a field and its name, which edits
// are offered, and the records off the most common link.
UpsData parse(const UpsFixture& fixture) {
    return parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "test.ups");
}

/// Styles on ZIP, ID3 and internal; songs on ZIP, ID3, ID0 and songless
/// records whose midi byte is not 0; equalizers that differ by record.
UpsFixture variedFixture() {
    UpsFixture f;
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        // Four slots over 192 records give 48 records each: 96 on 5, 48 on 3 and 48 internal
        // (254). The counts in kEditCases rest on this pattern, so a change here means new numbers
        // there.
        const std::uint8_t styles[] = {5, 3, 254, 5};
        f.styleLink(r, styles[r % 4]);
        switch (r % 5) {
        case 0:
            f.song(r, "SONG", 5);
            break;
        case 1:
            f.song(r, "SONG", 3);
            break;
        case 2:
            f.song(r, "SONG", 0);
            break;
        case 3:
            f.midiLink(r, 6); // no song, but the byte is not 0
            break;
        default:
            break; // no song, byte 0
        }
        // Only L-Freq and L-Gain vary. The gain byte runs from 52 to 76, positions 0 to 24, so a
        // record equals record 0 only where r is a multiple of both 2 and 25, which leaves 188
        // records to change.
        f.equalizer(r, static_cast<std::uint8_t>(r % 2), static_cast<std::uint8_t>(52 + r % 25), 0,
                    64);
    }
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        // Eleven entries on 3 and 100 on 5: a relink to 3 changes 100 of them, one to 5 changes
        // 11, one to 255 all 111.
        f.diskLinkStyleLink(k, k < 11 ? 3 : 5);
    }
    return f;
}

/// Where an edited field of record or entry 0 lies, and how far apart the
/// records or entries are.
std::size_t offsetOf(const FieldAddress& address) {
    // Each row holds the offset in record or entry 0 and the step to the next one. The style link
    // of record 191, for example, lies at 2364 + 456 * 191 = 89460. The numbers are spelled out
    // rather than taken from the layout constants, so the check does not lean on them.
    const std::pair<FieldId, std::pair<std::size_t, std::size_t>> places[] = {
        {FieldId::LowFreq, {2097, 456}},         {FieldId::LowGain, {2098, 456}},
        {FieldId::HighFreq, {2099, 456}},        {FieldId::HighGain, {2100, 456}},
        {FieldId::MidiLink, {2363, 456}},        {FieldId::StyleLink, {2364, 456}},
        {FieldId::DiskLinkStyleLink, {609, 12}},
    };
    for (const auto& [field, place] : places) {
        if (field == address.field) {
            return place.first + place.second * address.index;
        }
    }
    // ADD_FAILURE marks the test as failed but goes on, so a value must still be returned; no
    // edited field lies at 0.
    ADD_FAILURE() << "an edit changes a field no edit writes";
    return 0;
}

// The record count is in memories, not bytes: an equalizer edit can change up to four bytes of one
// memory and still counts it once.
struct EditCase {
    const char* name;
    GlobalEdit edit;
    std::size_t records;
    std::size_t diskLinkStyles;
    const char* sentence;
};

// Equalizers: records 0, 50, 100 and 150 hold what record 0 holds.
// Styles: 144 external, 48 of them on ID3 already; 100 Disk Link Styles on 5.
// Midis: the byte is not 0 in records r % 5 = 0, 1, 3 (ID0 songs are never
// relinked); 39 of them hold 5, 39 hold 3, 38 hold 6.
const EditCase kEditCases[] = {
    {"StylesToId3", GlobalEdit::styleRelink(3), 96, 100,
     "Styles to ID3 would change 96 memories and 100 Disk Link Styles"},
    {"StylesToZip", GlobalEdit::styleRelink(5), 48, 11,
     "Styles to ZIP (ID5) would change 48 memories and 11 Disk Link Styles"},
    {"StylesToFloppy", GlobalEdit::styleRelink(255), 144, 111,
     "Styles to Floppy (FDD) would change 144 memories and 111 Disk Link Styles"},
    {"MidisToId3", GlobalEdit::midiRelink(3), 77, 0, "Midi's to ID3 would change 77 memories"},
    {"MidisToId6", GlobalEdit::midiRelink(6), 78, 0, "Midi's to ID6 would change 78 memories"},
    {"MidisToId0", GlobalEdit::midiRelink(0), 116, 0, "Midi's to ID0 would change 116 memories"},
    {"EqualizerAsRecordZero", GlobalEdit::equalizer({0, 0, 0, 12}), 188, 0,
     "Equalizer would change 188 memories"},
    {"EqualizerAllNew", GlobalEdit::equalizer({1, 24, 1, 24}), 192, 0,
     "Equalizer would change 192 memories"},
};

// GoogleTest finds this overload through the namespace of EditCase and prints the name when a case
// fails; without it the output would be the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class EditPreviewCases : public ::testing::TestWithParam<EditCase> {};

// The preview, from the loaded bytes, names exactly the bytes the real edit
// then changes on disk, with their old and new values, and the counts the
// edit itself reports.
TEST_P(EditPreviewCases, NamesExactlyWhatTheEditChanges) {
    const EditCase& c = GetParam();
    TempDir dir;
    const auto path = dir / "perf.ups";
    variedFixture().writeTo(path);
    // Loaded before the edit runs, so the preview works from the old bytes alone.
    const UpsData loaded = loadUpsFile(path);

    const EditPreview preview = previewChanges(loaded.fileBytes, c.edit);
    const auto before = readAllBytes(path);
    const EditReport written = applyEdit(path, c.edit).report;
    const auto after = readAllBytes(path);

    std::vector<std::size_t> previewed;
    // A set, because up to four equalizer changes share one record index.
    std::set<std::size_t> records;
    for (const FieldChange& change : preview.changes) {
        const std::size_t offset = offsetOf(change.address);
        previewed.push_back(offset);
        EXPECT_EQ(change.oldValue, before[offset]) << offset;
        EXPECT_EQ(change.newValue, after[offset]) << offset;
        // The index of a Disk Link Style counts entries, not records. Entry 5 and record 5 would
        // fall together in the set and spoil the count.
        if (change.address.field != FieldId::DiskLinkStyleLink) {
            records.insert(change.address.index);
        }
    }
    // Sorted so that the comparison does not depend on the order in which the preview lists its
    // changes. Comparing the whole vectors also catches an offset that is missing or listed twice.
    std::sort(previewed.begin(), previewed.end());
    EXPECT_EQ(previewed, testing::differingOffsets(before, after));
    EXPECT_EQ(records.size(), c.records);
    EXPECT_EQ(preview.report.recordsChanged, c.records);
    EXPECT_EQ(preview.report.diskLinkStylesChanged, c.diskLinkStyles);
    EXPECT_EQ(preview.report.recordsChanged, written.recordsChanged);
    EXPECT_EQ(preview.report.bytesChanged, written.bytesChanged);
    EXPECT_EQ(preview.sentence, c.sentence);
    EXPECT_EQ(preview.kind, c.edit.kind());

    // Done once, the same edit would change nothing more.
    const EditPreview again = previewChanges(loadUpsFile(path).fileBytes, c.edit);
    EXPECT_TRUE(again.changes.empty());
}

// The row name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edits, EditPreviewCases, ::testing::ValuesIn(kEditCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EditPreviewTest, SentencesCountOneInTheSingular) {
    EditReport one;
    one.recordsChanged = 1;
    one.diskLinkStylesChanged = 1;
    EXPECT_EQ(previewSentence(GlobalEdit::styleRelink(3), one),
              "Styles to ID3 would change 1 memory and 1 Disk Link Style");
    // A default report counts nothing, and zero takes the plural.
    EXPECT_EQ(previewSentence(GlobalEdit::midiRelink(255), EditReport{}),
              "Midi's to Floppy (FDD) would change 0 memories");
    // The report counts one Disk Link Style too, but the sentence for an equalizer edit leaves
    // entries out.
    EXPECT_EQ(previewSentence(GlobalEdit::equalizer(defaultEqualizerPositions()), one),
              "Equalizer would change 1 memory");
}

TEST(EditPreviewTest, EditedFieldsAreFoundByTheirOffsetOnly) {
    // Several offsets sit at the edges: 609 + 12 * 110 is the link of the last of 111 entries, and
    // one step further belongs to no field. A field answers to its exact byte only, so 610, right
    // after a link, gives nothing.
    const std::pair<std::size_t, std::optional<FieldAddress>> rows[] = {
        {609, FieldAddress{FieldId::DiskLinkStyleLink, 0}},
        {609 + 12 * 110, FieldAddress{FieldId::DiskLinkStyleLink, 110}},
        {610, std::nullopt}, // a Disk Link Style name
        {609 + 12 * 111, std::nullopt},
        {2097, FieldAddress{FieldId::LowFreq, 0}},
        {2100 + 456 * 191, FieldAddress{FieldId::HighGain, 191}},
        {2363 + 456 * 7, FieldAddress{FieldId::MidiLink, 7}},
        {2364 + 456 * 191, FieldAddress{FieldId::StyleLink, 191}},
        {2180, std::nullopt},             // the tempo
        {2364 + 456 * 192, std::nullopt}, // past the last record
        {0, std::nullopt},
    };
    for (const auto& [offset, expected] : rows) {
        EXPECT_EQ(editedFieldAt(offset), expected) << offset;
    }
}

TEST(EditPreviewTest, OffersTheEditsWhoseButtonsALoadEnables) {
    UpsFixture none; // internal styles, no songs
    UpsFixture both = variedFixture();
    EditChoices choices{3, defaultEqualizerPositions()};
    // One position is missing. An equalizer edit needs all four, so with these choices it must not
    // be offered.
    EditChoices noEqualizer{3, EqualizerPositions{0, 12, std::nullopt, 12}};

    auto kinds = [](const std::vector<EditPreview>& previews) {
        std::vector<GlobalEdit::Kind> out;
        for (const auto& p : previews) {
            out.push_back(p.kind);
        }
        return out;
    };
    using K = GlobalEdit::Kind;
    // With no external style and no song both relinks drop out and the equalizer edit is left. The
    // vectors are compared in order, so the sequence style, midi, equalizer is part of what is
    // checked.
    EXPECT_EQ(kinds(previewOfferedEdits(parse(none), choices)), (std::vector<K>{K::Equalizer}));
    EXPECT_EQ(kinds(previewOfferedEdits(parse(both), choices)),
              (std::vector<K>{K::StyleRelink, K::MidiRelink, K::Equalizer}));
    EXPECT_EQ(kinds(previewOfferedEdits(parse(both), noEqualizer)),
              (std::vector<K>{K::StyleRelink, K::MidiRelink}));
}

struct MixedCase {
    const char* name;
    LinkKind kind;
    std::vector<std::pair<std::size_t, LinkCode>> links; // on top of the plain fixture
    std::optional<LinkCode> common;
    // Record indexes in rising order; empty when all counted records agree or none is counted.
    std::vector<std::size_t> off;
};

TEST(MixedLinksTest, RecordsOffTheMostCommonLink) {
    // In the tie, codes 3 and 5 have two records each; 3 wins because record 4 comes before record
    // 5, so records 5 and 6 are off. For a song ID0 is a link like the others: three songs on 5
    // against two on 0 leave records 1 and 3 off.
    const MixedCase cases[] = {
        {"NothingCounted", LinkKind::Style, {}, std::nullopt, {}},
        {"AllOnOne", LinkKind::Style, {{0, 5}, {9, 5}}, 5, {}},
        {"OneOdd", LinkKind::Style, {{0, 5}, {1, 3}, {2, 5}}, 5, {1}},
        {"TieGoesToTheFirst", LinkKind::Style, {{4, 3}, {5, 5}, {6, 5}, {7, 3}}, 3, {5, 6}},
        {"SongsOnIdZeroAmongZip",
         LinkKind::Midi,
         {{0, 5}, {1, 0}, {2, 5}, {3, 0}, {4, 5}},
         5,
         {1, 3}},
    };
    for (const MixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        UpsFixture f;
        for (const auto& [record, code] : c.links) {
            if (c.kind == LinkKind::Style) {
                f.externalStyle(record, "S", code);
            } else {
                f.song(record, "SONG", code);
            }
        }
        f.midiLink(100, 5); // no song: not counted, whatever its byte
        const auto table = parse(f).table;
        EXPECT_EQ(mostCommonLink(table, c.kind), c.common);
        EXPECT_EQ(recordsOffMostCommonLink(table, c.kind), c.off);
    }
}

} // namespace
} // namespace relinkor

namespace relinkor {
namespace {

TEST(EditedFieldNameTest, NamesTheFieldAndTheMemoryAUserKnows) {
    // Memory names count from 1 in steps of 8 and 64: record 7 is A18, record 8 is A21, record 64
    // is B11, and 191 = 2 * 64 + 7 * 8 + 7 is C88. An offset outside the edited fields falls back
    // to its byte number.
    const struct {
        std::size_t offset;
        const char* name;
    } rows[] = {
        {609, "the link of Disk Link Style 1"},
        {609 + 12 * 11, "the link of Disk Link Style 12"},
        {2097, "the L-Freq of A11"},
        {2098 + 456 * 7, "the L-Gain of A18"},
        {2099 + 456 * 8, "the H-Freq of A21"},
        {2100 + 456 * 64, "the H-Gain of B11"},
        {2363 + 456 * 191, "the midi link of C88"},
        {2364 + 456 * 6, "the style link of A17"},
        {0, "byte 0"},
        {2101, "byte 2101"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(editedFieldName(row.offset), row.name) << row.offset;
    }
}

} // namespace
} // namespace relinkor
