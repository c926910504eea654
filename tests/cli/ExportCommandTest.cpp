// `export`: the workbook is written, the UPS file is left alone.

#include "tests/cli/CliRunner.h"
#include "tests/support/ByteCompare.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace relinkor::testing
