/*
 * Checks the text table that the export builds from a parsed UPS file, before any workbook is
 * written. All cases from both lists are put into one fixture, which is parsed once and shared,
 * and each test builds its own ExportTable from it. Touched records are compared with their
 * expected rows and the rest with the default row, so together they cover the whole table. The
 * last tests call the cell text functions directly with raw values.
 */
#include "export/ExportTable.h"

#include "core/format/UpsParser.h"
#include "core/view/CellText.h"
#include "tests/export/ExportCases.h"

#include <gtest/gtest.h>
#include <set>

namespace relinkor {
namespace {

using testing::ExportCase;

UpsData loadTable(const testing::UpsFixture& fixture) {
    return parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "cases.ups");
}

std::vector<ExportCase> allCases() {
    // A copy, since auto drops the reference; inserting the escape cases must not change the list
    // that exportCases keeps.
    auto cases = testing::exportCases();
    const auto& escapes = testing::escapeCases();
    cases.insert(cases.end(), escapes.begin(), escapes.end());
    return cases;
}

// Parsed once for the whole program. It is const because every test that reads it relies on the
// same contents.
const UpsData& casesTable() {
    static const UpsData table = loadTable(testing::fixtureWith(allCases()));
    return table;
}

// GoogleTest accepts no spaces or punctuation in a parameter's name, so "ID1 and ID2" becomes
// "ID1_and_ID2". Case names must still differ after this replacement.
std::string testName(const ::testing::TestParamInfo<ExportCase>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class ExportRowTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportRowTest, RecordGivesItsRow) {
    const auto& exportCase = GetParam();
    const ExportTable exported = buildExportTable(casesTable());
    EXPECT_EQ(exported[exportCase.record], exportCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportRowTest, ::testing::ValuesIn(allCases()), testName);

TEST(ExportTableTest, RecordsNoCaseTouchesGiveTheDefaultRow) {
    std::set<std::size_t> touched;
    for (const auto& exportCase : allCases()) {
        touched.insert(exportCase.record);
    }
    const ExportTable exported = buildExportTable(casesTable());
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        if (touched.count(record) == 0) {
            EXPECT_EQ(exported[record], testing::untouchedRow(record)) << "record " << record;
        }
    }
}

TEST(ExportTableTest, FirstColumnRunsA11ToC88) {
    const ExportTable exported = buildExportTable(casesTable());
    std::size_t record = 0;
    for (char bank : {'A', 'B', 'C'}) {
        for (char tens = '1'; tens <= '8'; ++tens) {
            for (char units = '1'; units <= '8'; ++units) {
                EXPECT_EQ(cell(exported, record, FieldId::Memory), std::string({bank, tens, units}))
                    << "record " << record;
                ++record;
            }
        }
    }
    // Each bank has 8 times 8 records, so record 8 starts the second group of A, 63 ends A, and 64
    // and 128 start B and C.
    EXPECT_EQ(cell(exported, 8, FieldId::Memory), "A21");
    EXPECT_EQ(cell(exported, 63, FieldId::Memory), "A88");
    EXPECT_EQ(cell(exported, 64, FieldId::Memory), "B11");
    EXPECT_EQ(cell(exported, 128, FieldId::Memory), "C11");
    EXPECT_EQ(cell(exported, 191, FieldId::Memory), "C88");
}

TEST(ExportTableTest, BuildingLeavesTheTableAsLoadedAndRepeatsExactly) {
    // A separate copy, so that any change made while building shows up against casesTable. Song
    // name 0 must still hold the raw question marks, although its cell reads "*NoSong*".
    const UpsData loaded = casesTable();
    const ExportTable first = buildExportTable(loaded);
    const ExportTable second = buildExportTable(loaded);
    EXPECT_EQ(first, second);
    EXPECT_EQ(loaded, casesTable());
    EXPECT_EQ(loaded.table.songNames[0], "????????");
}

TEST(ExportTableTest, OnlyTheSpaceCharacterIsTrimmed) {
    const std::pair<std::string, std::string> rows[] = {
        {"        ", ""},
        {"  A  B  ", "A  B"},
        {" \tA\t ", "\tA\t"},
        {"\xA0"
         "A\xA0",
         "\xC2\xA0"
         "A\xC2\xA0"},                                          // no-break spaces stay
        {std::string("\0 A \0", 5), std::string("\0 A \0", 5)}, // NUL is no space
    };
    for (const auto& [raw, expected] : rows) {
        EXPECT_EQ(nameCellText(raw), expected) << "raw '" << raw << "'";
    }
}

TEST(ExportTableTest, OnlyEightQuestionMarksMeanNoSong) {
    // The second and third names are also eight characters long, but one is a space, so what is
    // left after trimming is an ordinary name of seven question marks.
    const std::pair<std::string, std::string> rows[] = {
        {"????????", "*NoSong*"},
        {"??????? ", "???????"},
        {" ???????", "???????"},
        {"?ABCDEFG", "?ABCDEFG"},
    };
    for (const auto& [raw, expected] : rows) {
        EXPECT_EQ(songNameCellText(raw), expected) << "raw '" << raw << "'";
    }
}

TEST(ExportTableTest, TempoIsDecimalWithBps) {
    EXPECT_EQ(tempoCellText(0), "0 bps");
    EXPECT_EQ(tempoCellText(7), "7 bps");
    EXPECT_EQ(tempoCellText(120), "120 bps");
    EXPECT_EQ(tempoCellText(255), "255 bps");
}

} // namespace
} // namespace relinkor
