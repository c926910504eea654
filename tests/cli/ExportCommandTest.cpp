// `export`: the workbook is written, the UPS file is left alone.

#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace relinkor::testing {
namespace {

TEST(ExportCommandTest, WritesTheWorkbookAndSaysFileCreated) {
    TempDir dir;
    UpsFixture fixture;
    fixture.externalStyle(0, "POP1", 5).song(0, "SONG", 3);
    fixture.writeTo(dir / "memories.ups");
    // An existing file of the name is replaced (one that is no UPS file).
    UpsFixture older(100);
    older.bytes()[0] = 'P';
    older.writeTo(dir / "table.xlsx");

    const CliRun run =
        runCli({"export", (dir / "memories.ups").string(), (dir / "table.xlsx").string()});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "File created!\n");
    EXPECT_EQ(run.err, "");
    const auto workbook = readAllBytes(dir / "table.xlsx");
    ASSERT_GE(workbook.size(), 4u);
    EXPECT_EQ(std::string(workbook.begin(), workbook.begin() + 2), "PK") << "an .xlsx is a zip";
    EXPECT_EQ(byteDifferences(readAllBytes(dir / "memories.ups"), fixture.bytes()), "");
}

struct WorkbookNameCase {
    const char* name;
    const char* out;     // as given on the command line
    const char* written; // the one file it writes
};

void PrintTo(const WorkbookNameCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportNameTest : public ::testing::TestWithParam<WorkbookNameCase> {};

TEST_P(ExportNameTest, WritesAnXlsxWorkbookUnderTheNameGivenOrWithXlsxAdded) {
    TempDir dir;
    UpsFixture().writeTo(dir / "memories.ups");

    const CliRun run =
        runCli({"export", (dir / "memories.ups").string(), (dir / GetParam().out).string()});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "File created!\n");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"memories.ups", GetParam().written}));
}

const WorkbookNameCase kWorkbookNameCases[] = {
    {"WithoutExtension", "gig", "gig.xlsx"},
    {"WithXlsx", "gig.xlsx", "gig.xlsx"},
    {"WithXlsxInCapitals", "GIG.XLSX", "GIG.XLSX"},
    {"DotsInsideTheName", "gig.2024.xlsx", "gig.2024.xlsx"},
    {"HiddenNameWithoutExtension", ".gig", ".gig.xlsx"},
};

INSTANTIATE_TEST_SUITE_P(Names, ExportNameTest, ::testing::ValuesIn(kWorkbookNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace relinkor::testing
