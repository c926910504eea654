// The one rule for the workbook's name that both front ends follow.
#include "export/WorkbookName.h"

#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace relinkor::testing {
namespace {

struct NameCase {
    const char* name;
    const char* given;
    std::optional<const char*> path; // the workbook's path; none: refused
    const char* extension;           // the extension the refusal names
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name instead
// of as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkbookNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(WorkbookNameTest, AddsXlsxOrRefusesAnotherExtension) {
    const NameCase& c = GetParam();
    TempDir dir;
    const auto given = dir / c.given;
    if (c.path) {
        EXPECT_EQ(workbookPathFor(given), dir / *c.path);
        return;
    }
    try {
        workbookPathFor(given);
        // Reached only when no exception was thrown; without it a name that is accepted by mistake
        // would pass unnoticed.
        ADD_FAILURE() << "no refusal";
    } catch (const WorkbookNameError& error) {
        EXPECT_EQ(error.extension(), c.extension);
        EXPECT_EQ(std::string(error.what()), std::string("The export writes an .xlsx workbook, "
                                                         "not a \"") +
                                                 c.extension + "\" file");
    }
}

// The last dot decides: "gig.2024.xlsx" is kept, while "gig.2024" is refused for ".2024". A dot
// that begins the name starts no extension, so ".gig" becomes ".gig.xlsx". Case does not matter
// for matching .xlsx, but it is kept in the path and in the refusal.
const NameCase kNameCases[] = {
    {"NoExtension", "gig", "gig.xlsx", ""},
    {"Xlsx", "gig.xlsx", "gig.xlsx", ""},
    {"XlsxInCapitals", "GIG.XLSX", "GIG.XLSX", ""},
    {"DotsInside", "gig.2024.xlsx", "gig.2024.xlsx", ""},
    {"HiddenName", ".gig", ".gig.xlsx", ""},
    {"Csv", "gig.csv", std::nullopt, ".csv"},
    {"CsvInCapitals", "gig.CSV", std::nullopt, ".CSV"},
    {"OldSpreadsheet", "gig.xls", std::nullopt, ".xls"},
    {"NumberAsExtension", "gig.2024", std::nullopt, ".2024"},
};

INSTANTIATE_TEST_SUITE_P(Names, WorkbookNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

// An existing folder comes back unchanged, although a new name ending in .csv is refused above.
// The folder must exist before the call for this case to apply.
TEST(WorkbookNameTest, AFolderIsLeftForTheExportToRefuse) {
    TempDir dir;
    std::filesystem::create_directory(dir / "tables.csv");
    EXPECT_EQ(workbookPathFor(dir / "tables.csv"), dir / "tables.csv");
}

} // namespace
} // namespace relinkor::testing
