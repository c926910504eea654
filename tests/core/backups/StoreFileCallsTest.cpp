// What a backed-up edit asks of the file system once the store holds a long
// history of the file: its index read once, the copy and the change recorded
// in one write and one flush before the file's first write, no look at the
// copies pruned long ago, and an index no longer than the copies kept need;
// and a listing of the copies that reads the index once and opens no copy.

#include "core/backups/BackupListing.h"
#include "core/backups/BackupStore.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsFile.h"
#include "core/view/LinkSummary.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/UpsFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kEarlierChanges = 160;

class StoreFileCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UpsFixture f;
        for (std::size_t r = 0; r < 192; r += 4) {
            f.externalStyle(r, "STYLE", 5);
        }
        f.writeTo(file_);
        options_.backups = &store_;
        for (int i = 0; i < kEarlierChanges; ++i) {
            const auto outcome = applyEdit(file_, GlobalEdit::styleRelink(1 + i % 2), options_);
            ASSERT_TRUE(outcome.change.backup);
            saved_.insert(outcome.change.backup->filename().string());
        }
    }

    TempDir dir_;
    fs::path file_ = dir_ / "gig.ups";
    BackupStore store_{dir_ / "backups"};
    EditOptions options_;
    std::set<std::string> saved_; // every copy the earlier changes saved
};

TEST_F(StoreFileCallsTest, AnEditReadsTheIndexOnceAndRecordsItselfInOneFlushedWrite) {
    const fs::path folder = store_.folderFor(file_);
    std::set<std::string> pruned;
    for (const std::string& name : saved_) {
        if (!fs::exists(folder / name)) {
            pruned.insert(name);
        }
    }
    ASSERT_FALSE(pruned.empty());

    RecordingFileSystem recording;
    applyEdit(file_, GlobalEdit::styleRelink(4), options_);

    const fs::path index = folder / "index.txt";
    int indexReads = 0;
    int indexWrites = 0;
    int indexSyncs = 0;
    bool fileWritten = false;
    for (const FileCall& call : recording.calls()) {
        EXPECT_EQ(pruned.count(call.path.filename().string()), 0u)
            << opName(call.op) << " of the pruned copy " << call.path;
        if (call.path == file_ && call.op == FileCall::Op::Write) {
            fileWritten = true;
        }
        if (call.path != index || fileWritten) {
            continue;
        }
        indexReads += call.op == FileCall::Op::Open && call.mode == files::OpenMode::ReadNoLink;
        indexWrites += call.op == FileCall::Op::Write;
        indexSyncs += call.op == FileCall::Op::Sync;
    }
    EXPECT_TRUE(fileWritten);
    EXPECT_EQ(indexReads, 1);
    EXPECT_EQ(indexWrites, 1) << "the copy and the change in one write";
    EXPECT_EQ(indexSyncs, 1);
}

TEST_F(StoreFileCallsTest, TheIndexStaysAsLongAsTheCopiesKeptNeed) {
    const auto text = readAllBytes(store_.folderFor(file_) / "index.txt");
    const auto lines = std::count(text.begin(), text.end(), '\n');

    // Header and path; at most twice the kept copies and, for each, its change and done lines.
    EXPECT_LE(lines, static_cast<long>(2 + 6 * BackupStore::kKeptPerFile)) << "lines";
    const auto listed = store_.listOfFile(file_).entries;
    EXPECT_EQ(listed.size(), BackupStore::kKeptPerFile);
    for (const BackupEntry& entry : listed) {
        EXPECT_TRUE(entry.own) << entry.path;
    }
}

TEST_F(StoreFileCallsTest, TheListingReadsTheIndexOnceAndOpensNoCopy) {
    const fs::path index = store_.folderFor(file_) / "index.txt";

    RecordingFileSystem recording;
    const BackupList listed = store_.listOfFile(file_);
    const auto described = describeBackups(listed.entries);

    ASSERT_EQ(described.size(), BackupStore::kKeptPerFile);
    int indexReads = 0;
    for (const FileCall& call : recording.calls()) {
        if (call.op != FileCall::Op::Open) {
            continue;
        }
        indexReads += call.path == index;
        EXPECT_TRUE(call.path == index || call.path == file_) << "opened " << call.path;
    }
    EXPECT_EQ(indexReads, 1);
    for (const BackupDescription& backup : described) {
        const UpsData copy = loadUpsFile(backup.entry.path);
        EXPECT_TRUE(backup.readable) << backup.entry.path;
        EXPECT_EQ(backup.statistics, copy.statistics) << backup.entry.path;
        EXPECT_EQ(backup.styles, linkSummaryText(copy.statistics.styles)) << backup.entry.path;
    }
}

} // namespace
} // namespace relinkor::testing
