// The rows the core gives the Performance Memories window in one call: each
// cell's text and sort number, and the present and new text of each field
// an offered edit would change.

#include "core/edit/PreviewRows.h"

#include "core/format/UpsParser.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

namespace relinkor {

void PrintTo(const ValueChange& change, std::ostream* out) {
    *out << '"' << change.present << "\" -> \"" << change.next << '"';
}

namespace {

using testing::UpsFixture;

/// Record 0 a style on ZIP and a song on ZIP; record 1 no song but a midi
/// byte of 6; record 2 tempo 250 and L-Gain 12db.
UpsData loaded() {
    UpsFixture f;
    f.externalStyle(0, "STY", 5).song(0, "SONG", 5).midiLink(1, 6).tempo(2, 250);
    f.equalizer(2, 0, 76, 0, 64);
    return parseUpsData(f.bytes().data(), f.bytes().size(), "rows.ups");
}

/// The tables with the main window's offered edits previewed.
PreviewTables previewed(const UpsData& data, const EditChoices& choices,
                        FieldColumns columns = kMemoryColumns) {
    return previewTables(data, previewOfferedEdits(data, choices), columns);
}

const FieldCell& cellOf(const std::vector<FieldTableRow>& rows, std::size_t record, FieldId field) {
    return rows.at(record).cells.at(*FieldColumns(kMemoryColumns).columnOf(field));
}

TEST(PreviewRowsTest, NoFileGivesNoRows) {
    const PreviewTables tables =
        previewTables(UpsData{}, previewOfferedEdits(UpsData{}, EditChoices{}));
    EXPECT_TRUE(tables.memories.empty());
    EXPECT_TRUE(tables.diskLinkStyles.empty());
    EXPECT_TRUE(tables.sentences.empty());
}

TEST(PreviewRowsTest, WithoutPreviewsNothingIsMarked) {
    const PreviewTables tables = previewTables(loaded());
    ASSERT_EQ(tables.memories.size(), 192u);
    ASSERT_EQ(tables.diskLinkStyles.size(), 111u);
    EXPECT_TRUE(tables.sentences.empty());
    for (const auto* rows : {&tables.memories, &tables.diskLinkStyles}) {
        for (const FieldTableRow& row : *rows) {
            for (const FieldCell& cell : row.cells) {
                EXPECT_FALSE(cell.change.has_value()) << cell.text;
            }
        }
    }
    EXPECT_EQ(tables.memories[0].cells.size(), kMemoryColumns.size());
    EXPECT_EQ(tables.diskLinkStyles[110].cells.size(), kDiskLinkStyleColumns.size());
}

TEST(PreviewRowsTest, CellsSortByNumberWhereTheirTextWouldMislead) {
    const auto rows = previewTables(loaded()).memories;
    EXPECT_EQ(cellOf(rows, 2, FieldId::Memory).sortNumber, 2);
    EXPECT_EQ(cellOf(rows, 2, FieldId::Tempo).text, "250 bps");
    EXPECT_EQ(cellOf(rows, 2, FieldId::Tempo).sortNumber, 250);
    EXPECT_EQ(cellOf(rows, 2, FieldId::LowGain).text, "12db");
    EXPECT_EQ(cellOf(rows, 2, FieldId::LowGain).sortNumber, 24); // its list position
    EXPECT_EQ(cellOf(rows, 0, FieldId::Style).sortNumber, std::nullopt);
}

// A record without a song shows its midi link only when its byte is not 0;
// the relink still writes that byte, and the change names it.
TEST(PreviewRowsTest, ChangesGiveThePresentAndTheNewText) {
    EditChoices choices;
    choices.newLinkCode = 3;
    choices.equalizer = defaultEqualizerPositions();
    const PreviewTables tables = previewed(loaded(), choices);
    EXPECT_EQ(tables.sentences,
              (std::vector<std::string>{
                  "Styles to ID3 would change 1 memory and 111 Disk Link Styles",
                  "Midi's to ID3 would change 2 memories", "Equalizer would change 1 memory"}));
    EXPECT_EQ(cellOf(tables.memories, 0, FieldId::StyleLink).change,
              (ValueChange{"ZIP (ID5)", "ID3", 5, 3}));
    EXPECT_EQ(cellOf(tables.memories, 1, FieldId::MidiLink).text, "ID6 (no song)");
    EXPECT_EQ(cellOf(tables.memories, 1, FieldId::MidiLink).change,
              (ValueChange{"ID6", "ID3", 6, 3}));
    EXPECT_EQ(cellOf(tables.memories, 2, FieldId::LowGain).change,
              (ValueChange{"12db", "0db", 76, 64}));
    EXPECT_EQ(cellOf(tables.memories, 1, FieldId::StyleLink).change, std::nullopt); // internal
    const auto link = *FieldColumns(kDiskLinkStyleColumns).columnOf(FieldId::DiskLinkStyleLink);
    EXPECT_EQ(tables.diskLinkStyles[110].cells[link].change,
              (ValueChange{"ZIP (ID5)", "ID3", 5, 3}));
}

// A table of other columns gets its cells, and its changes, in its own order.
TEST(PreviewRowsTest, AnyListOfColumnsGetsItsCells) {
    static constexpr std::array columns{FieldColumn{FieldId::MidiLink},
                                        FieldColumn{FieldId::Memory, "Group"}};
    EditChoices choices;
    choices.newLinkCode = 255;
    const PreviewTables tables = previewed(loaded(), choices, columns);
    ASSERT_EQ(tables.memories[0].cells.size(), 2u);
    EXPECT_EQ(tables.memories[0].cells[1].text, "A11");
    EXPECT_EQ(tables.memories[0].cells[0].change,
              (ValueChange{"ZIP (ID5)", "Floppy (FDD)", 5, 255}));
    // A column written as exported keeps "ID0" for a record without a song.
    EXPECT_EQ(tables.memories[1].cells[0].text, "ID0");
    EXPECT_EQ(FieldColumns(columns)[1].title(), "Group");
    EXPECT_EQ(FieldColumns(columns)[0].title(), "Midi link");
}

// The window's midi link cell: the link of a song; for a memory without a
// song nothing when its byte is 0, else the link marked "(no song)".
TEST(PreviewRowsTest, MidiLinkAsTheWindowShowsIt) {
    UpsFixture f;
    f.song(0, "SONG", 5).midiLink(1, 6);
    const UpsData data = parseUpsData(f.bytes().data(), f.bytes().size(), "midi.ups");
    const auto rows = previewTables(data).memories;
    const struct {
        const char* name;
        std::size_t record;
        const char* text;
    } cases[] = {
        {"a song on ZIP", 0, "ZIP (ID5)"},
        {"no song, byte 6", 1, "ID6 (no song)"},
        {"no song, byte 0", 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cellOf(rows, c.record, FieldId::MidiLink).text, c.text) << c.name;
    }
}

// Each record that makes a summary mixed has that link's cell marked too.
TEST(PreviewRowsTest, TheLinkThatMakesARowMixedIsMarked) {
    UpsFixture f;
    f.externalStyle(0, "A", 5).externalStyle(1, "B", 5).externalStyle(2, "C", 3);
    f.song(0, "S", 3).song(1, "T", 3).song(2, "U", 3);
    const UpsData data = parseUpsData(f.bytes().data(), f.bytes().size(), "mixed.ups");
    const auto rows = previewTables(data).memories;
    EXPECT_TRUE(rows[2].makesMixed);
    EXPECT_TRUE(cellOf(rows, 2, FieldId::StyleLink).makesMixed);
    EXPECT_FALSE(cellOf(rows, 2, FieldId::MidiLink).makesMixed); // the songs are not mixed
    EXPECT_FALSE(rows[0].makesMixed);
    EXPECT_FALSE(cellOf(rows, 0, FieldId::StyleLink).makesMixed);
}

} // namespace
} // namespace relinkor
