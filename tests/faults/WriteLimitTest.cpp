// A write that fails part-way through an edit, as a failing disk fails it:
// every write past a byte limit is refused with "File too large"
// (RLIMIT_FSIZE, which needs no rights and no device of its own). The user
// is told that the file may be partly changed; the bytes written before the
// failure are exactly the edit's first ones, nothing else changes and the
// length stays. The same limit stops the backup that comes before the first
// write: then the edit writes nothing at all.

#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsError.h"
#include "tests/faults/FaultSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLimit = 50000; // in the middle of the records

std::vector<std::uint8_t> upsBytes() {
    UpsFixture file;
    file.externalStyle(0, "POP1", 3).externalStyle(191, "LAST", 3).song(0, "SONG1", 5);
    file.song(191, "TUNE", 5);
    return file.bytes();
}

/// The file after the edit's writes up to, not including, the first one
/// that reaches past `limit`.
std::vector<std::uint8_t> writtenUntil(std::vector<std::uint8_t> bytes, const GlobalEdit& edit,
                                       std::size_t limit) {
    for (const auto& patch : edit.plan(bytes)) {
        if (patch.offset >= limit) {
            break;
        }
        bytes[patch.offset] = patch.value;
    }
    return bytes;
}

class WriteFailsPartWay : public ::testing::TestWithParam<EditCase> {
protected:
    void SetUp() override {
        UpsFixture file(0);
        file.bytes() = original_;
        file.writeTo(file_);
    }
    /// The edit's command line; without a backup unless `withBackup`.
    std::vector<std::string> cliArgs(bool withBackup = false) const {
        auto args = GetParam().cliArgsFor(file_);
        if (!withBackup) {
            args.push_back("--no-backup");
        }
        return args;
    }

    TempDir dir_;
    fs::path file_ = dir_ / "perf.ups";
    std::vector<std::uint8_t> original_ = upsBytes();
};

TEST_P(WriteFailsPartWay, CoreSaysTheFileMayBePartlyChangedAndWroteOnlyTheFirstBytes) {
    const auto& edit = GetParam().edit;
    EXPECT_EQ(runWithWriteLimit(kLimit, [&] { return outcomeOf([&] { applyEdit(file_, edit); }); }),
              failure(UpsError::Kind::PartlyWritten,
                      "Cannot write perf.ups: File too large. The file may be partly changed; "
                      "check it against your copy."));
    const auto after = stateOf(file_);
    EXPECT_TRUE(after == fileWith(writtenUntil(original_, edit, kLimit)));
    const auto changes = compareWithEdit(original_, after.bytes, edit);
    EXPECT_GT(changes.changed, 0u);
    EXPECT_EQ(changes.changedOutsideEdit, 0u);
}

TEST_P(WriteFailsPartWay, CliExitsWithOneAndTheSameReason) {
    const auto cli = cliProgram();
    if (!cli) {
        GTEST_SKIP() << "relinkor-cli is not part of this build";
    }
    const ProcessRun run = runProgram(*cli, cliArgs(), ProgramOptions{false, kLimit});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, cliErrorLine(file_, "Cannot write the file: File too large. The file may "
                                           "be partly changed; check it against your copy.") +
                           "\n");
    EXPECT_TRUE(stateOf(file_) == fileWith(writtenUntil(original_, GetParam().edit, kLimit)));
}

TEST_P(WriteFailsPartWay, FailureAtTheFirstWriteLeavesTheFileAsItWas) {
    // Every byte an edit writes lies past offset 600.
    EXPECT_EQ(
        runWithWriteLimit(600,
                          [&] { return outcomeOf([&] { applyEdit(file_, GetParam().edit); }); }),
        failure(UpsError::Kind::Io, "Cannot write perf.ups: File too large. Nothing was written."));
    EXPECT_TRUE(stateOf(file_) == fileWith(original_));
}

/// The backup, a whole copy of the file, reaches past the limit before the
/// edit's first write: the edit says so and writes nothing.
TEST_P(WriteFailsPartWay, BackupThatCannotBeWrittenStopsTheEditBeforeItsFirstByte) {
    ScopedDataHome home;
    const BackupStore store(home.backupsRoot());
    EditOptions options;
    options.backups = &store;
    const std::string outcome = runWithWriteLimit(
        kLimit, [&] { return outcomeOf([&] { applyEdit(file_, GetParam().edit, options); }); });
    EXPECT_EQ(outcome.rfind("NoBackup: Cannot save a backup of perf.ups in " +
                                store.folderFor(file_).string() + ": ",
                            0),
              0u)
        << outcome;
    EXPECT_NE(outcome.find("File too large. Nothing was written."), std::string::npos) << outcome;
    EXPECT_TRUE(stateOf(file_) == fileWith(original_));
    EXPECT_TRUE(store.list(file_).empty()); // no partial copy left under a backup's name

    const auto cli = cliProgram();
    if (!cli) {
        return;
    }
    const ProcessRun run = runProgram(*cli, cliArgs(true), ProgramOptions{false, kLimit});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("File too large. Nothing was written. Run again with --no-backup"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(stateOf(file_) == fileWith(original_));
}

INSTANTIATE_TEST_SUITE_P(Edits, WriteFailsPartWay, ::testing::ValuesIn(oneEditOfEachKind()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor::testing
