// The change watch of the system's file system: a folder's new, changed and
// removed entries, a file's change and its removal, each seen through the one
// descriptor a window's event loop waits on.

#include "core/files/FileSystem.h"
#include "tests/support/UpsFixture.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mount.h>

namespace relinkor::testing {
namespace {

namespace fs = std::filesystem;

// Holds one watch from the system's file system per test, made anew in SetUp. A test registers a
// path, changes the disk, then collects events, either through changes(), which waits for the
// descriptor, or by draining watch_ directly. An event is tied to its path by the id that the
// registration gave out.
class ChangeWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code error;
        watch_ = files::systemFileSystem().watch(error);
        ASSERT_TRUE(watch_) << error.message();
    }

    /// Waits at most `wait` milliseconds for the descriptor, then drains what it holds.
    std::vector<files::WatchEvent> changes(int wait = 1000) {
        pollfd ready{watch_->descriptor(), POLLIN, 0};
        // poll gives 1 once the single descriptor is ready, 0 on timeout and -1 on error. The last
        // two both come back as an empty list.
        if (poll(&ready, 1, wait) != 1) {
            return {};
        }
        return watch_->drain();
    }

    // Returns the id, so it can't use ASSERT_, which works only in void functions. A failure is
    // recorded and the test carries on.
    int watched(const fs::path& path) {
        int id = -1;
        const auto error = watch_->add(path, id);
        EXPECT_FALSE(error) << error.message();
        return id;
    }

    static bool sawEntry(const std::vector<files::WatchEvent>& events, int id,
                         const std::string& name) {
        for (const auto& event : events) {
            if (event.watch == id && event.name == name) {
                return true;
            }
        }
        return false;
    }

    TempDir dir_;
    std::unique_ptr<files::ChangeWatch> watch_;
};

TEST_F(ChangeWatchTest, AFolderTellsOfEachEntryMadeChangedAndRemoved) {
    const int folder = watched(dir_.path());
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the events are collected.
    std::ofstream(dir_ / "NEW.STL") << "style";
    EXPECT_TRUE(sawEntry(changes(), folder, "NEW.STL")) << "made";
    fs::rename(dir_ / "NEW.STL", dir_ / "OLD.STL");
    // Drains without waiting, so the rename's event must already be queued when rename returns.
    EXPECT_TRUE(sawEntry(watch_->drain(), folder, "OLD.STL")) << "renamed";
    fs::remove(dir_ / "OLD.STL");
    EXPECT_TRUE(sawEntry(changes(), folder, "OLD.STL")) << "removed";
    EXPECT_TRUE(watch_->drain().empty()) << "a drain takes what it returns";
}

TEST_F(ChangeWatchTest, AFileTellsOfItsChangeAndItsRemoval) {
    const fs::path file = dir_ / "gig.ups";
    std::ofstream(file) << "before";
    const int id = watched(file);
    std::ofstream(file, std::ios::app) << "after";
    const auto written = changes();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front().watch, id);
    EXPECT_FALSE(written.front().gone);

    fs::remove(file);
    bool gone = false;
    // Looks through the whole batch, since the event that carries gone need not be the first.
    for (const auto& event : changes()) {
        gone = gone || (event.watch == id && event.gone);
    }
    EXPECT_TRUE(gone);
}

TEST_F(ChangeWatchTest, ARemovedWatchTellsNothingMore) {
    const int folder = watched(dir_.path());
    watch_->remove(folder);
    watch_->drain(); // the end of the watch itself
    std::ofstream(dir_ / "NEW.STL") << "style";
    // Silence is the expected result here, so the wait is spent in full; 100 ms keeps it short.
    EXPECT_FALSE(sawEntry(changes(100), folder, "NEW.STL"));
}

TEST_F(ChangeWatchTest, TheMountTableIsWatchedWithoutAnEventUntilAMountChanges) {
    int id = -1;
    ASSERT_FALSE(watch_->addMountTable(id));
    EXPECT_GE(id, 0);
    pollfd ready{watch_->descriptor(), POLLIN, 0};
    // A timeout of 0 only asks for the present state and doesn't block.
    EXPECT_EQ(poll(&ready, 1, 0), 0) << "no mount changed";
    EXPECT_TRUE(watch_->drain().empty());
    watch_->remove(id);
}

TEST_F(ChangeWatchTest, AMountIsToldAlsoWhenTheDescriptorWasPolledFirst) {
    int id = -1;
    ASSERT_FALSE(watch_->addMountTable(id));
    const TempDir dir;
    fs::create_directory(dir / "disk");
    // Mounting needs privileges an ordinary test run seldom has, so a refusal skips the test.
    if (::mount("relinkor-test", (dir / "disk").c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    }
    // changes() polls the descriptor before it drains, as an event loop does.
    const auto mounted = changes();
    // Unmounts before checking the first batch: a failed ASSERT leaves the test at once and would
    // leave the tmpfs mounted inside the temporary folder.
    ASSERT_EQ(::umount((dir / "disk").c_str()), 0);
    ASSERT_EQ(mounted.size(), 1u);
    EXPECT_EQ(mounted[0].watch, id);
    const auto unmounted = changes();
    ASSERT_EQ(unmounted.size(), 1u);
    EXPECT_EQ(unmounted[0].watch, id);
    EXPECT_TRUE(watch_->drain().empty()) << "a change is told once";
}

TEST(FileSystemTest, FreeSpaceIsInBlocksOfTheFileSystemsSize) {
    const TempDir dir;
    files::SpaceInfo space;
    ASSERT_FALSE(files::systemFileSystem().space(dir.path(), space));
    EXPECT_GT(space.blockSize, 0u);
    // Available blocks may be fewer than free ones, as a file system can hold some back for the
    // superuser.
    EXPECT_LE(space.availableBlocks, space.freeBlocks);
    EXPECT_LE(space.freeBlocks, space.totalBlocks);
    EXPECT_EQ(space.availableBytes(), space.availableBlocks * space.blockSize);
    EXPECT_TRUE(files::systemFileSystem().space(dir / "missing", space));
}

TEST(FileSystemTest, AMissingPathIsNoErrorButMissing) {
    const TempDir dir;
    for (const fs::path& path : {dir / "missing", dir / "missing" / "below"}) {
        files::FileInfo info;
        // Starts from a wrong type, so the check for Missing passes only if info() really sets it.
        info.type = files::EntryType::Regular;
        EXPECT_FALSE(files::systemFileSystem().info(path, info)) << path;
        EXPECT_EQ(info.type, files::EntryType::Missing) << path;
    }
}

} // namespace
} // namespace relinkor::testing
