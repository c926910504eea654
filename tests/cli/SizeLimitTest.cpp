// The largest file the program edits, backs up or restores: 16 MiB (a Zarnu
// UPS file holds less than 100 KB). Above it an edit or a restore refuses
// with a clear message and writes nothing, not even a backup; show and list,
// which read only the fields, still read the file.

#include "core/backups/BackupStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kHugeSize = std::uintmax_t(16) * 1024 * 1024 + 1;

struct SizeCase {
    const char* name;
    std::vector<std::string> args; // "FILE" stands for the huge file
    int status;
};

class HugeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        UpsFixture f;
        f.externalStyle(0, "POP", 5).song(0, "SONG", 3);
        f.writeTo(file_);
        fs::resize_file(file_, kHugeSize); // sparse: the disk holds only the start
        start_ = readAllBytes(file_, 4096);
    }
    static std::vector<std::uint8_t> readAllBytes(const fs::path& path, std::size_t count) {
        std::vector<std::uint8_t> bytes(count);
        std::FILE* in = std::fopen(path.c_str(), "rb");
        bytes.resize(in ? std::fread(bytes.data(), 1, count, in) : 0);
        if (in) {
            std::fclose(in);
        }
        return bytes;
    }

    ScopedDataHome home_;
    TempDir dir_;
    fs::path file_ = dir_ / "huge.ups";
    std::vector<std::uint8_t> start_;
};

class SizeLimitTest : public HugeFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeLimitTest, EditsRefuseAndTheFieldsStayReadable) {
    const SizeCase& c = GetParam();
    std::vector<std::string> args = c.args;
    for (auto& arg : args) {
        arg = arg == "FILE" ? file_.string() : arg;
    }

    const CliRun run = runCli(args);

    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status != 0) {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "relinkor-cli: " + file_.string() + ": The file holds " +
                               std::to_string(kHugeSize) +
                               " bytes, more than the 16 MiB that this program edits, backs up "
                               "or restores (a Zarnu UPS file holds less than 100 KB). Nothing "
                               "was written.\n");
    }
    EXPECT_EQ(fs::file_size(file_), kHugeSize);
    EXPECT_EQ(readAllBytes(file_, 4096), start_);
    EXPECT_TRUE(BackupStore(home_.backupsRoot()).list(file_).empty());
}

const SizeCase kSizeCases[] = {
    {"RelinkStyles", {"relink-styles", "FILE", "--to", "ID3"}, 1},
    {"RelinkMidis", {"relink-midis", "FILE", "--to", "ID3"}, 1},
    {"SetEq", {"set-eq", "FILE", "--low-gain", "5db"}, 1},
    {"Restore", {"restore", "FILE"}, 1},
    {"Show", {"show", "FILE"}, 0},
    {"List", {"list", "FILE"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Commands, SizeLimitTest, ::testing::ValuesIn(kSizeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// diff compares whole files: the huge one is refused by its size, as either
// file, with diff's status for trouble and nothing on standard output.
struct DiffSizeCase {
    const char* name;
    bool hugeFirst;
};

class DiffSizeLimitTest : public HugeFileTest,
                          public ::testing::WithParamInterface<DiffSizeCase> {};

TEST_P(DiffSizeLimitTest, DiffRefusesTheHugeFile) {
    const DiffSizeCase& c = GetParam();
    const fs::path small = dir_ / "gig.ups";
    UpsFixture().writeTo(small);
    const CliRun run = runCli({"diff", c.hugeFirst ? file_.string() : small.string(),
                               c.hugeFirst ? small.string() : file_.string()});

    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "relinkor-cli: " + file_.string() + ": The file holds " +
                           std::to_string(kHugeSize) +
                           " bytes, more than the 16 MiB that this program edits, backs up or "
                           "restores (a Zarnu UPS file holds less than 100 KB).\n");
}

const DiffSizeCase kDiffSizeCases[] = {
    {"First", true},
    {"Second", false},
};

INSTANTIATE_TEST_SUITE_P(Files, DiffSizeLimitTest, ::testing::ValuesIn(kDiffSizeCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
