// The store after killed runs and hostile entries: orphan folders and stale
// temporary files cleared at the next use, a folder made whole before it is
// named, and only the copies the index names listed, as regular files.

#include "core/backups/BackupStore.h"
#include "core/backups/BackupStoreError.h"
#include "core/format/UpsError.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;

// Damages a store on disk with leftovers, foreign folders and symbolic links, then drives it
// through its public calls and checks both the results and what remains on disk. Copies differ in
// one tempo value, so their bytes tell which save they came from. The fixture gives a test its own
// temporary folder, in which the edited file is just a path: its bytes go straight to the store.
// The damage has to be in place before the call that is to deal with it, and its location is asked
// from the store. The tests of the index at the end work on values in memory.
std::vector<std::uint8_t> variant(std::uint8_t tempo) {
    UpsFixture fixture;
    fixture.tempo(0, tempo);
    return fixture.bytes();
}

/// The names the store tries for a file's folder: the hash name, then ".2" to ".16".
std::vector<fs::path> candidateFolders(const BackupStore& store, const fs::path& file) {
    // The list holds sixteen paths, the number the store names in its error when none of them is
    // free. For a folder H they are H, H.2 and so on to H.16; there is no H.1, and front() is the
    // name without a suffix.
    const fs::path first = store.folderFor(file);
    std::vector<fs::path> folders{first};
    for (int i = 2; i <= 16; ++i) {
        folders.push_back(first.string() + "." + std::to_string(i));
    }
    return folders;
}

// The temporary folder is declared first because the store's root and the file's path are built
// from it, and members are constructed in the order of their declaration.
class BackupStoreHealingTest : public ::testing::Test {
protected:
    TempDir dir_;
    BackupStore store_{dir_ / "data" / "relinkor" / "backups"};
    fs::path file_ = dir_ / "gig.ups";
};

// None of the sixteen folders has an index.txt, so none belongs to a file. If the store took them
// for occupied, no candidate would be left and this save would fail as it does when other files
// hold them.
TEST_F(BackupStoreHealingTest, FoldersLeftByKilledFirstBackupsAreClearedAtTheNextSave) {
    // Sixteen kills while the first backup's folder was made: each left a
    // folder with an unfinished index and nothing else.
    const auto folders = candidateFolders(store_, file_);
    for (const fs::path& folder : folders) {
        fs::create_directories(folder);
        std::ofstream(folder / ".relinkor-0a1b2c3d.tmp") << "/half/an/ind";
    }

    const SavedBackup saved = store_.save(file_, variant(1));

    // The unsuffixed folder is used in spite of its leftover, which goes, while the fifteen others
    // are removed whole.
    EXPECT_EQ(saved.path.parent_path(), folders.front());
    EXPECT_EQ(store_.list(file_).size(), 1u);
    for (std::size_t i = 1; i < folders.size(); ++i) {
        EXPECT_FALSE(fs::exists(folders[i])) << folders[i];
    }
    EXPECT_FALSE(fs::exists(folders.front() / ".relinkor-0a1b2c3d.tmp"));
}

TEST_F(BackupStoreHealingTest, StaleTemporaryFilesAndStagingFoldersGoAtTheNextSave) {
    const fs::path folder = store_.save(file_, variant(1)).path.parent_path();
    std::ofstream(folder / ".relinkor-deadbeef.tmp") << "a copy a kill cut short";
    fs::create_directory(store_.root() / ".relinkor-new-Ab12Cd");
    std::ofstream(store_.root() / ".relinkor-new-Ab12Cd" / "index.txt") << "relinkor";

    // The bytes differ from the copy already there, so a second one is written. Two entries in the
    // list then show that the clean-up took no real copy with it.
    store_.save(file_, variant(2));

    EXPECT_FALSE(fs::exists(folder / ".relinkor-deadbeef.tmp"));
    EXPECT_FALSE(fs::exists(store_.root() / ".relinkor-new-Ab12Cd"));
    EXPECT_EQ(store_.list(file_).size(), 2u);
}

TEST_F(BackupStoreHealingTest, EveryFolderTakenByOtherFilesSaysSoTruly) {
    for (const fs::path& folder : candidateFolders(store_, file_)) {
        fs::create_directories(folder);
        // An index of one bare path is the legacy form, with that path as its key. The key is not
        // this file's path, which makes the folder another file's.
        std::ofstream(folder / "index.txt") << "/another/" << folder.filename().string() << '\n';
    }
    try {
        store_.save(file_, variant(1));
        // Reached only if the save returns. An exception of another type passes the handler below
        // and fails the test as well.
        FAIL() << "saved";
    } catch (const BackupStoreError& error) {
        EXPECT_EQ(error.id(), ErrorId::CannotSaveBackup);
        EXPECT_NE(std::string(error.what())
                      .find("each of the 16 folders its copies may go in "
                            "holds another file's copies"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(BackupStoreHealingTest, APlantedSymlinkNamedAsTheNewestIsNeitherListedNorTakenForACopy) {
    const SavedBackup first = store_.save(file_, variant(1));
    const fs::path folder = first.path.parent_path();
    const auto planted = variant(2);
    UpsFixture target;
    target.bytes() = planted;
    target.writeTo(dir_ / "elsewhere.ups");
    // The name has the form of a copy's and a date later than today's, and the target holds the
    // very bytes saved next. Taken for the newest copy, the link would make the save return it
    // with isNew false and write nothing.
    const fs::path link = folder / "20991231-235959-999.ups";
    fs::create_symlink(dir_ / "elsewhere.ups", link);

    const SavedBackup second = store_.save(file_, planted);

    EXPECT_TRUE(second.isNew) << "the link is no copy of the same bytes";
    EXPECT_NE(second.path, link);
    // symlink_status looks at the entry itself; fs::status would follow a link and report its
    // target as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(second.path)));
    EXPECT_EQ(readAllBytes(second.path), planted);
    const BackupList listed = store_.listFor(file_, FileState{});
    ASSERT_EQ(listed.entries.size(), 2u);
    EXPECT_EQ(listed.entries[0].path, second.path);
    ASSERT_EQ(listed.ignored.size(), 1u);
    EXPECT_EQ(listed.ignored[0], link);
}

TEST_F(BackupStoreHealingTest, ALinkPlantedAsTheIndexHidesNoCopyAndIsSetAside) {
    const fs::path folder = store_.save(file_, variant(1)).path.parent_path();
    store_.save(file_, variant(2));
    // The link leads to an index of another file: followed, it would hide
    // every copy of this one, and a save would append to it.
    const std::string foreign = "relinkor backups index 2\npath\t/media/other/gig.ups\n";
    std::ofstream(dir_ / "foreign-index.txt") << foreign;
    fs::remove(folder / "index.txt");
    fs::create_symlink(dir_ / "foreign-index.txt", folder / "index.txt");

    // Both copies are still listed although the index that recorded them is gone and the link in
    // its place is ignored.
    const BackupList listed = store_.listFor(file_, FileState{});
    EXPECT_EQ(listed.entries.size(), 2u) << "the copies are hidden";
    EXPECT_EQ(listed.ignored, std::vector<fs::path>{folder / "index.txt"});

    store_.save(file_, variant(3));

    // The save moves the link to index.txt.link instead of deleting it and puts a regular file in
    // its place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "index.txt")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "index.txt.link")));
    const auto bytes = readAllBytes(dir_ / "foreign-index.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), foreign) << "written through the link";
    EXPECT_EQ(store_.list(file_).size(), 3u);
}

TEST_F(BackupStoreHealingTest, EntriesNamedInTheFutureDoNotPushOutTheRealCopies) {
    store_.save(file_, variant(1));
    const fs::path folder = store_.folderFor(file_);
    for (int i = 0; i < 60; ++i) {
        char name[32];
        // For i = 0 the name is 20990101-000000-000.ups, 23 characters, which fits the buffer with
        // its terminator. The files are written past the store, so the index has no line for them,
        // and a name and a date alone must not make them copies.
        std::snprintf(name, sizeof name, "2099%04d-000000-000.ups", 101 + i);
        std::ofstream(folder / name) << "planted";
    }
    for (std::uint8_t tempo = 2; tempo <= 5; ++tempo) {
        store_.save(file_, variant(tempo));
    }
    const auto listed = store_.list(file_);
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(readAllBytes(listed.front().path), variant(5));
    EXPECT_EQ(readAllBytes(listed.back().path), variant(1));
}

TEST_F(BackupStoreHealingTest, EveryChangeIsRecordedWithItsDigestsAndName) {
    const auto before = variant(1);
    const auto after = variant(2);
    const auto saved = store_.recordChange(file_, before, {"Styles relink", Digest::of(after)});
    // With its last two values false the change is recorded without a copy, so the index ends up
    // with two changes but one copy. The digests form a chain: the first change ends at variant 2,
    // where the second starts.
    store_.recordChange(file_, after, {"Midi's relink", Digest::of(variant(3)), false, false});

    ASSERT_TRUE(saved);
    const BackupIndex index = store_.indexOf(file_);
    ASSERT_EQ(index.changes.size(), 2u);
    EXPECT_EQ(index.changes[0].before, Digest::of(before));
    EXPECT_EQ(index.changes[0].after, Digest::of(after));
    EXPECT_EQ(index.changes[0].copy, saved->path.filename().string());
    EXPECT_EQ(index.changes[0].name, "Styles relink");
    EXPECT_EQ(index.changes[1].copy, "") << "a change made without a copy";
    EXPECT_EQ(index.changes[1].name, "Midi's relink");
    ASSERT_EQ(index.copies.size(), 1u);
    EXPECT_EQ(index.copies[0].digest, Digest::of(before));
}

TEST_F(BackupStoreHealingTest, ALineACrashCutShortIsIgnoredAndTheNextOneKept) {
    store_.recordChange(file_, variant(1), {"Styles relink", Digest::of(variant(2))});
    const fs::path index = store_.folderFor(file_) / "index.txt";
    // The fragment has no line break at its end. A record simply appended would run on from "0123"
    // and be lost with it, so reading the second change back shows that the two were kept apart.
    std::ofstream(index, std::ios::app) << "change\t0123";
    store_.recordChange(file_, variant(2), {"Midi's relink", Digest::of(variant(3))});

    const BackupIndex read = store_.indexOf(file_);
    ASSERT_EQ(read.changes.size(), 2u);
    EXPECT_EQ(read.changes[1].name, "Midi's relink");
}

TEST(BackupIndexTest, PathsWithTabsLineBreaksAndBackslashesReadBack) {
    // In the index a tab separates fields and a line break ends a record, so both must be escaped
    // in a path, and the backslash too if the text is to be read back without doubt.
    const std::string key = "/media/a\tb\nc\\d.ups";
    const auto index = BackupIndex::parse(BackupIndex::headerFor(key));
    ASSERT_TRUE(index);
    EXPECT_EQ(index->key, key);
    EXPECT_FALSE(index->legacy);
    const auto legacy = BackupIndex::parse("/media/zip/GIG.UPS\n");
    ASSERT_TRUE(legacy);
    EXPECT_TRUE(legacy->legacy);
    EXPECT_EQ(legacy->key, "/media/zip/GIG.UPS");
}

TEST(BackupIndexTest, OwnStatesFollowTheChangesBackFromTheCurrentDigest) {
    const Digest a0 = Digest::of(variant(1)), a1 = Digest::of(variant(2));
    const Digest b0 = Digest::of(variant(3)), b1 = Digest::of(variant(4));
    BackupIndex index;
    index.changes = {{a0, a1, "x", "A edit"},
                     {b0, b1, "y", "B edit"},
                     {a1, a0, "z", "Undo"},
                     {a0, a1, "w", "Redo"}};
    // From a1, Redo leads back to a0, Undo from there to a1, and "A edit" to a0 again. The B
    // digests are not on that chain, though their change lies between the others in the list.
    const auto own = index.ownStates(a1);
    EXPECT_EQ(own, (std::set<std::string>{a0.hex(), a1.hex()}));
    EXPECT_EQ(index.ownStates(b1), (std::set<std::string>{b0.hex(), b1.hex()}));
    // The copy "z" belongs to the third change, so the change that followed it is that same entry,
    // Undo.
    EXPECT_EQ(index.changeFollowing("z"), "Undo");
}

} // namespace
} // namespace relinkor
