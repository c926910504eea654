// The field table: where each field lies, spelled here again as numbers,
// and how an offset is found to be a field's.

#include "core/format/RecordFields.h"

#include "core/format/UpsLayout.h"

#include <gtest/gtest.h>

namespace relinkor {
namespace {

struct FieldPlaceCase {
    const char* name;
    FieldId field;
    std::size_t first; // the field's offset in record or entry 0
    std::size_t last;  // in record 191 or entry 110
    std::size_t width;
};

const FieldPlaceCase kFieldPlaces[] = {
    {"LowFreq", FieldId::LowFreq, 2097, 2097 + 456 * 191, 1},
    {"LowGain", FieldId::LowGain, 2098, 2098 + 456 * 191, 1},
    {"HighFreq", FieldId::HighFreq, 2099, 2099 + 456 * 191, 1},
    {"HighGain", FieldId::HighGain, 2100, 2100 + 456 * 191, 1},
    {"Tempo", FieldId::Tempo, 2180, 2180 + 456 * 191, 1},
    {"StyleName", FieldId::Style, 2289, 2289 + 456 * 191, 8},
    {"PerformanceName", FieldId::Performance, 2298, 2298 + 456 * 191, 8},
    {"MidiLink", FieldId::MidiLink, 2363, 2363 + 456 * 191, 1},
    {"StyleLink", FieldId::StyleLink, 2364, 89460, 1},
    {"SongName", FieldId::MidiSong, 2365, 89461, 8},
    {"DiskLinkStyleLink", FieldId::DiskLinkStyleLink, 609, 609 + 12 * 110, 1},
    {"DiskLinkStyleName", FieldId::DiskLinkStyleName, 610, 610 + 12 * 110, 8},
};

class FieldPlaces : public ::testing::TestWithParam<FieldPlaceCase> {};

TEST_P(FieldPlaces, LieWhereTheFileKeepsThem) {
    const FieldPlaceCase& c = GetParam();
    const std::size_t lastIndex = fieldRow(c.field).place == FieldPlace::Record ? 191 : 110;
    EXPECT_EQ(fieldOffset(c.field, 0), c.first);
    EXPECT_EQ(fieldOffset(c.field, lastIndex), c.last);
    EXPECT_EQ(fieldRow(c.field).width, c.width);
}

// Every byte of a field, and no byte beside it, is found to be that field's.
TEST_P(FieldPlaces, EveryByteOfAFieldIsFoundAsIt) {
    const FieldPlaceCase& c = GetParam();
    const std::vector<FieldId> only{c.field};
    const std::size_t lastIndex = fieldRow(c.field).place == FieldPlace::Record ? 191 : 110;
    for (std::size_t i = 0; i < c.width; ++i) {
        EXPECT_EQ(fieldAt(c.first + i, only), (FieldAddress{c.field, 0}));
        EXPECT_EQ(fieldAt(c.last + i, only), (FieldAddress{c.field, lastIndex}));
    }
    EXPECT_EQ(fieldAt(c.first - 1, only), std::nullopt);
    EXPECT_EQ(fieldAt(c.first + c.width, only), std::nullopt);
    const std::size_t stride = fieldRow(c.field).place == FieldPlace::Record ? 456 : 12;
    EXPECT_EQ(fieldAt(c.last + stride, only), std::nullopt); // past the last record or entry
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldPlaces, ::testing::ValuesIn(kFieldPlaces),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RecordFieldsTest, TheFileEndsWithTheLastSongName) {
    EXPECT_EQ(layout::kMinimumFileSize, 89469u);
    EXPECT_EQ(layout::kLastWrittenOffset, 89460u);
}

TEST(RecordFieldsTest, LabelsHoldNoBytes) {
    const std::vector<FieldId> labels{FieldId::Memory, FieldId::DiskLinkStyleNumber};
    for (std::size_t offset = 0; offset < 89469; offset += 7) {
        EXPECT_EQ(fieldAt(offset, labels), std::nullopt) << offset;
    }
}

} // namespace
} // namespace relinkor
