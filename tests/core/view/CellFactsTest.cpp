// A table's link and equalizer cells carry their byte, so that a window can
// write them in its own words without reading the core's English.

#include "core/format/UpsParser.h"
#include "core/view/FieldRows.h"
#include "tests/support/UpsFixture.h"

#include <array>
#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

// The tests look cells up through columnOf, so the order here is free, but a field used with
// exported false must be listed, because the result of columnOf is dereferenced without a check.
// MidiLink alone is marked InWindow, which is what lets the noSong fact appear.
constexpr std::array kColumns{
    FieldColumn{FieldId::Memory},    FieldColumn{FieldId::Performance},
    FieldColumn{FieldId::StyleLink}, FieldColumn{FieldId::MidiLink, {}, FieldShown::InWindow},
    FieldColumn{FieldId::LowFreq},
};
// The same field without the InWindow mark: record 1 then gives byte 3 with noSong false, where
// kColumns gives byte 3 with noSong true.
constexpr std::array kExportedColumns{FieldColumn{FieldId::MidiLink}};

/// Record 0 on ZIP with a song on ID3, record 1 without a song and midi
/// byte 3, record 2 without a song and midi byte 0, record 3 an equalizer
/// byte without an entry.
UpsData tableFile() {
    UpsFixture f;
    f.externalStyle(0, "POP1", 5).song(0, "SONG", 3).midiLink(1, 3).midiLink(2, 0);
    // The first of the four values is the one read back as LowFreq, so that cell must carry 200
    // even though no entry matches it.
    f.equalizer(3, 200, 1, 1, 1);
    return parseUpsData(f.bytes().data(), f.bytes().size(), "GIG.UPS");
}

// The flag exported picks kExportedColumns instead of kColumns, record is the zero-based row, and
// empty facts mean that the cell carries no byte.
struct FactsCase {
    const char* name;
    bool exported;
    std::size_t record;
    FieldId field;
    CellFacts facts;
};

void PrintTo(const FactsCase& c, std::ostream* os) {
    *os << c.name;
}

class CellFactsTest : public ::testing::TestWithParam<FactsCase> {};

TEST_P(CellFactsTest, CarriesTheByteAsTheColumnShowsIt) {
    const auto& c = GetParam();
    const UpsData data = tableFile();
    // The two arrays differ in length and therefore in type, so both are turned into FieldColumns
    // to give the conditional a single type.
    const FieldColumns columns =
        c.exported ? FieldColumns(kExportedColumns) : FieldColumns(kColumns);
    const auto rows = fieldRows(data, columns);
    const FieldCell& cell = rows.at(c.record).cells.at(*columns.columnOf(c.field));
    EXPECT_EQ(cell.facts.byte, c.facts.byte);
    EXPECT_EQ(cell.facts.noSong, c.facts.noSong);
}

// clang-format off
const FactsCase kFactsCases[] = {
    {"StyleLinkOnZip",                 false, 0, FieldId::StyleLink,   {5, false}},
    {"InternalStyle",                  false, 1, FieldId::StyleLink,   {254, false}},
    {"SongLink",                       false, 0, FieldId::MidiLink,    {3, false}},
    {"SongLinkWithoutSongShown",       false, 1, FieldId::MidiLink,    {3, true}},
    {"SongLinkZeroWithoutSongHidden",  false, 2, FieldId::MidiLink,    {}},
    {"SongLinkWithoutSongExported",    true,  1, FieldId::MidiLink,    {3, false}},
    {"EqualizerByteWithoutEntry",      false, 3, FieldId::LowFreq,     {200, false}},
    {"NameHasNoByte",                  false, 0, FieldId::Performance, {}},
    {"LabelHasNoByte",                 false, 0, FieldId::Memory,      {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cells, CellFactsTest, ::testing::ValuesIn(kFactsCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CellFactsChangeTest, AChangeCarriesThePresentAndNewByte) {
    const UpsData data = tableFile();
    // Each change names its field and record, then the present and the new byte. The present bytes
    // match the fixture: style link 5 on record 0 and equalizer byte 200 on record 3.
    const auto rows = fieldRows(data, kColumns,
                                {{{FieldId::StyleLink, 0}, 5, 7}, {{FieldId::LowFreq, 3}, 200, 1}});
    const auto& style = rows[0].cells[*FieldColumns(kColumns).columnOf(FieldId::StyleLink)];
    // The test must stop here when there is no change, since the next lines dereference it.
    ASSERT_TRUE(style.change.has_value());
    EXPECT_EQ(style.change->presentByte, 5);
    EXPECT_EQ(style.change->nextByte, 7);
    const auto& band = rows[3].cells[*FieldColumns(kColumns).columnOf(FieldId::LowFreq)];
    ASSERT_TRUE(band.change.has_value());
    EXPECT_EQ(band.change->presentByte, 200);
    EXPECT_EQ(band.change->nextByte, 1);
}

} // namespace
} // namespace relinkor::testing
