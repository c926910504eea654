// The backup store: where copies go, how they are named and grouped, that a
// copy is the file's bytes exactly, identical copies not repeated, the limit
// per file, and a store that cannot be written.

#include "core/backups/BackupStore.h"

#include "core/backups/BackupListing.h"
#include "core/backups/BackupStoreError.h"
#include "core/files/FileError.h"
#include "tests/support/RecordingFileSystem.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::readAllBytes;
using testing::TempDir;
using testing::UpsFixture;

// Saves bytes for a path and compares what the store returns, what it lists and what lies on disk.
// Tables of cases cover the functions that turn environment values, paths and times into names.
// Where the order of file operations or the mount table matters, a RecordingFileSystem is created;
// it is not handed to the store but acts while it is in scope, so where it is declared decides
// which saves it sees. The store tests share a fixture with a fresh temporary folder, and most
// saves use variants that differ in tempo, because bytes equal to the newest copy add no new one.
std::vector<std::uint8_t> variant(std::uint8_t tempo) {
    UpsFixture fixture;
    fixture.tempo(0, tempo);
    return fixture.bytes();
}

// A null pointer stands for a variable that is not set and "" for one set to nothing. The expected
// value is empty when neither variable gives a usable root.
struct RootCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> expected;
};

class BackupRootTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(BackupRootTest, FollowsXdgDataHomeThenHome) {
    const auto& c = GetParam();
    EXPECT_EQ(BackupStore::userRoot(c.xdgDataHome, c.home), c.expected);
}

// XDG_DATA_HOME counts only as an absolute path: "data" is passed over as if unset and HOME is
// used. In the last row the relative value is passed over too, and the empty HOME leaves no root
// at all.
INSTANTIATE_TEST_SUITE_P(
    Roots, BackupRootTest,
    ::testing::Values(RootCase{"XdgDataHome", "/data/me", "/home/me",
                               fs::path("/data/me/relinkor/backups")},
                      RootCase{"HomeWhenXdgUnset", nullptr, "/home/me",
                               fs::path("/home/me/.local/share/relinkor/backups")},
                      RootCase{"HomeWhenXdgEmpty", "", "/home/me",
                               fs::path("/home/me/.local/share/relinkor/backups")},
                      RootCase{"HomeWhenXdgRelative", "data", "/home/me",
                               fs::path("/home/me/.local/share/relinkor/backups")},
                      RootCase{"NoneWithoutEither", nullptr, nullptr, std::nullopt},
                      RootCase{"NoneWithEmptyHome", "relative", "", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The table's tests run as Roots/BackupRootTest, so this plain test can use the same suite name
// without sharing their fixture. The scoped data home is created first, so that forUser resolves
// to it and not to the real user's store.
TEST(BackupRootTest, UserStoreIsUnderTheTestsDataHome) {
    testing::ScopedDataHome home;
    EXPECT_EQ(BackupStore::forUser().root(), home.backupsRoot());
}

struct FolderNameCase {
    const char* name;
    const char* path;
    const char* tail; // what follows the hash and the dash
};

class BackupFolderNameTest : public ::testing::TestWithParam<FolderNameCase> {};

TEST_P(BackupFolderNameTest, IsAHashAndTheFileNameMadeSafe) {
    const auto& c = GetParam();
    const std::string name = backupFolderName(c.path);
    // Sixteen digits and a dash make 17 characters. More than that means that the tail is not
    // empty, and that substr(16) below stays in range.
    ASSERT_GT(name.size(), 17u);
    // A result of 16 says two things: the first sixteen characters are lower-case hexadecimal
    // digits, and the one after them is not.
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 16u) << name;
    EXPECT_EQ(name.substr(16), std::string("-") + c.tail);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ._-"),
              std::string::npos);
}

// Replacement goes byte by byte: the umlaut is two bytes in UTF-8 and becomes two underscores, and
// the line break, star and question mark become three. The last name has 43 bytes and keeps its
// first 40.
INSTANTIATE_TEST_SUITE_P(
    Names, BackupFolderNameTest,
    ::testing::Values(FolderNameCase{"Plain", "/home/me/gig.ups", "gig.ups"},
                      FolderNameCase{"SpacesAndUmlauts", "/m/Mein L\xc3\xa4ufer 1.ups",
                                     "Mein_L__ufer_1.ups"},
                      FolderNameCase{"SeparatorsAndControls", "/m/a\\b:c\n*?.ups", "a_b_c___.ups"},
                      FolderNameCase{"CutToForty", "/m/0123456789012345678901234567890123456789XYZ",
                                     "0123456789012345678901234567890123456789"}),
    [](const auto& row) { return std::string(row.param.name); });

// Both names end in -gig.ups, so the difference must come from the hash, which therefore depends
// on the folder as well as the file name.
TEST(BackupFolderNameTest, SameNameInTwoFoldersGetsTwoFolders) {
    EXPECT_NE(backupFolderName("/a/gig.ups"), backupFolderName("/b/gig.ups"));
}

// Neither the store's folders nor gig.ups exist at the start. A save needs no file at the path,
// since it is given the bytes.
class BackupStoreTest : public ::testing::Test {
protected:
    TempDir dir_;
    BackupStore store_{dir_ / "data" / "relinkor" / "backups"};
    fs::path file_ = dir_ / "gig.ups";
};

TEST_F(BackupStoreTest, SavesTheBytesExactlyWithAnIndexOfTheOriginalPath) {
    const auto bytes = variant(90);
    testing::RecordingFileSystem files;
    // A table with just the root mounted makes the index say folder=plain on any machine, even one
    // where the temporary folder is a mount point.
    files.setMountTable(testing::mountLine("/"));
    const SavedBackup saved = store_.save(file_, bytes);

    EXPECT_TRUE(saved.isNew);
    EXPECT_EQ(readAllBytes(saved.path), bytes);
    EXPECT_EQ(saved.path.parent_path(), store_.folderFor(file_));
    EXPECT_EQ(saved.path.parent_path().parent_path(), store_.root());
    EXPECT_TRUE(backupTimeOfName(saved.path.filename().string()));
    const auto index = readAllBytes(saved.path.parent_path() / "index.txt");
    // The whole text is compared, so a change to the header, the order of fields or a separator
    // fails here. A copy's line holds its name, its digest and then the named fields, with tabs
    // between them.
    EXPECT_EQ(std::string(index.begin(), index.end()),
              "relinkor backups index 2\npath\t" + backupKeyOf(file_).string() + "\ncopy\t" +
                  saved.path.filename().string() + '\t' + Digest::of(bytes).hex() +
                  "\tfolder=plain\tsummary=-/-/00400040\n")
        << "no links; memory A11's equalizer bytes 00 40 00 40";
    // Owner rights alone, with nothing for group or others. The mask leaves out bits such as
    // set-group-ID, which a folder can inherit from its parent.
    EXPECT_EQ(fs::status(store_.root()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(BackupStoreTest, EachCopyRecordsWhetherTheFilesFolderWasAMountPoint) {
    testing::RecordingFileSystem files;
    files.setMountTable(testing::mountLine("/") + testing::mountLine(dir_.path()));
    store_.save(file_, variant(1));
    files.setMountTable(testing::mountLine("/"));
    store_.save(file_, variant(2));
    // Reading the mount table now fails with an I/O error. The save must still succeed and leave
    // the answer open, since "not a mount point" would be a claim nothing supports.
    files.setHook([](const testing::FileCall& call) {
        return call.path == "/proc/self/mountinfo" ? std::make_error_code(std::errc::io_error)
                                                   : std::error_code();
    });
    files.setMountTable(std::nullopt);
    store_.save(file_, variant(3));

    const BackupIndex index = store_.indexOf(file_);
    ASSERT_EQ(index.copies.size(), 3u);
    // An empty optional equals neither true nor false, so these comparisons tell all three
    // outcomes apart.
    EXPECT_EQ(index.copies[0].folderWasMountPoint, true);
    EXPECT_EQ(index.copies[1].folderWasMountPoint, false);
    EXPECT_EQ(index.copies[2].folderWasMountPoint, std::nullopt) << "the table could not be read";
}

TEST_F(BackupStoreTest, ListsNewestFirstAndDoesNotRepeatTheNewest) {
    const auto first = store_.save(file_, variant(1));
    const auto second = store_.save(file_, variant(2));
    // Equal to the newest copy, so nothing is written and the path of the second save comes back.
    const auto again = store_.save(file_, variant(2));
    const auto third = store_.save(file_, variant(1)); // equal to an older one only

    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.path, second.path);
    EXPECT_TRUE(third.isNew);
    const auto entries = store_.list(file_);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].path, third.path);
    EXPECT_EQ(entries[1].path, second.path);
    EXPECT_EQ(entries[2].path, first.path);
    // The saves follow one another without a pause, yet their times must differ: the time makes up
    // the copy's name and decides its place in the list.
    EXPECT_GT(entries[0].time, entries[1].time);
}

// Saving 53 different variants with a limit of 50 drops the three oldest, saved[0] to saved[2].
// That leaves saved[3] as the last entry and the newest save as the first.
TEST_F(BackupStoreTest, KeepsTheFiftyNewest) {
    std::vector<fs::path> saved;
    for (int i = 0; i < 53; ++i) {
        saved.push_back(store_.save(file_, variant(static_cast<std::uint8_t>(i))).path);
    }
    const auto entries = store_.list(file_);
    ASSERT_EQ(entries.size(), BackupStore::kKeptPerFile);
    EXPECT_EQ(entries.front().path, saved.back());
    EXPECT_EQ(entries.back().path, saved[3]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(fs::exists(saved[static_cast<std::size_t>(i)])) << i;
    }
}

TEST_F(BackupStoreTest, GroupsByTheAbsolutePath) {
    fs::create_directory(dir_ / "other");
    const fs::path sameName = dir_ / "other" / "gig.ups";
    // The file is really written here because the link made below needs a target to resolve to.
    UpsFixture().writeTo(file_);
    store_.save(file_, variant(1));
    store_.save(sameName, variant(2));
    fs::create_symlink(file_, dir_ / "link.ups");

    EXPECT_EQ(store_.list(file_).size(), 1u);
    EXPECT_EQ(store_.list(sameName).size(), 1u);
    EXPECT_NE(store_.folderFor(file_), store_.folderFor(sameName));
    EXPECT_EQ(store_.list(dir_ / "link.ups").size(), 1u); // the file a link names
    EXPECT_TRUE(store_.list(dir_ / "never.ups").empty());
}

TEST_F(BackupStoreTest, OnlyAFileOrAMissingOneHasBackupsToList) {
    fs::create_directory(dir_ / "folder");
    for (const fs::path& notAFile : {fs::path(), dir_ / "folder"}) {
        try {
            store_.list(notAFile);
            FAIL() << "listed " << notAFile;
        } catch (const FileError& error) {
            // The empty path has no file name and the other one is a folder. Both must throw, as
            // an empty list would read as a file without backups.
            EXPECT_TRUE(error.id() == ErrorId::NoFileName || error.id() == ErrorId::IsFolder)
                << notAFile;
        }
    }
    EXPECT_TRUE(store_.list(dir_ / "removed.ups").empty()); // a removed file's copies stay
}

TEST_F(BackupStoreTest, ACopyIsWrittenBesideItsNameFlushedOnceAndRenamed) {
    store_.save(file_, variant(1)); // the folder and its index exist
    // The recorder starts after the first save, so the calls it holds are those of the second copy
    // and not those that made the folder and its index.
    testing::RecordingFileSystem recorder;
    const auto saved = store_.save(file_, variant(2));
    const auto calls = recorder.calls();
    using Op = testing::FileCall::Op;
    // A search without a match gives calls.size(), hence the check before the result is used as a
    // subscript. The path of the call found is the temporary name the copy was written under.
    const std::size_t renamed = testing::findCall(
        calls, [&](const auto& call) { return call.op == Op::Rename && call.to == saved.path; });
    ASSERT_LT(renamed, calls.size());
    std::size_t syncs = 0;
    for (const auto& call : calls) {
        // The conditional applies to the whole && expression: a Sync of the temporary file adds
        // one, and any other call adds nothing.
        syncs += call.op == Op::Sync && call.path == calls[renamed].path ? 1 : 0;
    }
    EXPECT_EQ(syncs, 1u) << "the new copy is flushed once, before its rename";
    EXPECT_EQ(readAllBytes(saved.path), variant(2));
}

TEST_F(BackupStoreTest, AFilesFirstFolderIsRenamedIntoPlaceAndItsParentSynced) {
    testing::RecordingFileSystem recorder;
    store_.save(file_, variant(1));
    const auto calls = recorder.calls();
    using Op = testing::FileCall::Op;
    const fs::path folder = store_.folderFor(file_);
    const std::size_t renamed = testing::findCall(
        calls, [&](const auto& call) { return call.op == Op::Rename && call.to == folder; });
    ASSERT_LT(renamed, calls.size()) << "the folder is made complete elsewhere, then renamed";
    const std::size_t synced = testing::findCall(calls, [&](const auto& call) {
        return call.op == Op::SyncFolder && call.path == folder.parent_path();
    });
    ASSERT_LT(synced, calls.size()) << "the new folder's entry in the store is flushed";
    // The order is the point: a sync of the store's folder before the rename would not cover the
    // new entry, and a power loss could then take away the folder with its first copy.
    EXPECT_GT(synced, renamed);
}

TEST_F(BackupStoreTest, AFolderOfAnotherPathIsNeverUsed) {
    // Another file's copies in the folder this file's hash names (as after
    // a hash collision): this file's copies go to a folder of their own.
    const fs::path taken = store_.folderFor(file_);
    fs::create_directories(taken);
    std::ofstream(taken / "index.txt") << "/somewhere/else.ups\n";

    const auto saved = store_.save(file_, variant(7));

    EXPECT_NE(saved.path.parent_path(), taken);
    EXPECT_EQ(store_.list(file_).size(), 1u);
    // The foreign folder still holds one entry, its index.txt, so neither a copy nor a temporary
    // file was put there.
    EXPECT_EQ(std::distance(fs::directory_iterator(taken), fs::directory_iterator()), 1);
}

TEST_F(BackupStoreTest, AStoreThatCannotBeWrittenSaysWhereAndWhy) {
    // A file in place of a parent folder stops any user, whereas folder permissions would not stop
    // a run as root.
    std::ofstream(dir_ / "data") << "a file where the folder should be";
    try {
        store_.save(file_, variant(1));
        FAIL() << "saved";
    } catch (const BackupStoreError& error) {
        EXPECT_EQ(error.id(), ErrorId::CannotSaveBackup);
        const std::string message = error.what();
        EXPECT_NE(message.find("Cannot save a backup of gig.ups in "), std::string::npos)
            << message;
        EXPECT_NE(message.find((dir_ / "data").string()), std::string::npos) << message;
        EXPECT_NE(message.find("data is not a folder"), std::string::npos) << message;
    }
}

TEST_F(BackupStoreTest, AStoreThatCannotBeReadSaysSoRatherThanListingNone) {
    std::ofstream(dir_ / "data") << "a file where the folder should be";
    try {
        // A file that has no copies gives an empty list, but a store that cannot be looked into
        // must throw, or existing backups would seem to be gone.
        store_.list(file_);
        FAIL() << "listed";
    } catch (const BackupStoreError& error) {
        EXPECT_EQ(error.id(), ErrorId::CannotReadBackups);
        const std::string message = error.what();
        EXPECT_NE(message.find("Cannot read the backups of gig.ups in "), std::string::npos)
            << message;
        EXPECT_NE(message.find("data is not a folder"), std::string::npos) << message;
    }
}

TEST_F(BackupStoreTest, DescribesEachBackupWithItsSummariesAndFirstEqualizer) {
    UpsFixture floppy;
    floppy.externalStyle(0, "POP", 255).externalStyle(1, "ROCK", 255).song(0, "TUNE", 5);
    floppy.equalizer(0, 1, 69, 1, 61);
    store_.save(file_, floppy.bytes());
    UpsFixture zip;
    zip.externalStyle(0, "POP", 5);
    store_.save(file_, zip.bytes());
    // A copy spoilt since it was saved.
    const auto spoilt = store_.save(file_, variant(3));
    // Opening the stream empties the copy before the text is written. The index still has the
    // summary recorded at the save, yet the entry must come out as unreadable. As the newest copy
    // it is described[0], before the zip and the floppy file.
    std::ofstream(spoilt.path) << "not a UPS file";

    const auto described = describeBackups(store_, file_);

    ASSERT_EQ(described.size(), 3u);
    EXPECT_FALSE(described[0].readable);
    EXPECT_EQ(described[0].styles, "This is not a Zarnu UPS-file!");
    EXPECT_EQ(described[1].styles, "1 links to ZIP (ID5)");
    EXPECT_EQ(described[1].midis, "None");
    EXPECT_EQ(described[2].styles, "2 links to Floppy (FDD)");
    EXPECT_EQ(described[2].midis, "1 links to ZIP (ID5)");
    // Levels are stored with 64 as zero: 69 gives 5db and 61 gives -3db. The frequency value 1
    // selects 400Hz and 6kHz, while the untouched memory of the zip file has 0 there and shows
    // 200Hz and 3kHz.
    EXPECT_EQ(described[2].equalizer, "400Hz / 5db / 6kHz / -3db");
    EXPECT_EQ(described[1].equalizer, "200Hz / 0db / 3kHz / 0db");
    EXPECT_EQ(described[0].equalizer, "");
    EXPECT_EQ(described[1].when, localTimeText(described[1].entry.time));
}

struct StampCase {
    const char* name;
    const char* fileName;
    bool valid;
};

class BackupStampTest : public ::testing::TestWithParam<StampCase> {};

// A valid name is parsed and formatted again and must come back unchanged, so no part of it is
// lost or rounded. For the other names the test ends once no time was found.
TEST_P(BackupStampTest, OnlyItsOwnNamesAreBackups) {
    const auto& c = GetParam();
    const auto time = backupTimeOfName(c.fileName);
    ASSERT_EQ(time.has_value(), c.valid);
    if (time) {
        EXPECT_EQ(backupFileName(*time), c.fileName);
    }
}

// Month13 has the right form and fails on its value, so matching digits and dashes is not enough.
// LeapDay is accepted because 2024 has a 29 February.
INSTANTIATE_TEST_SUITE_P(
    Names, BackupStampTest,
    ::testing::Values(StampCase{"Plain", "20261231-092121-123.ups", true},
                      StampCase{"LeapDay", "20240229-235959-999.ups", true},
                      StampCase{"Epoch", "19700101-000000-000.ups", true},
                      StampCase{"BeforeEpoch", "19691231-235959-999.ups", true},
                      StampCase{"Index", "index.txt", false},
                      StampCase{"Temporary", ".relinkor-0123abcd.tmp", false},
                      StampCase{"NoMilliseconds", "20261231-092121.ups", false},
                      StampCase{"Month13", "20261331-092121-123.ups", false},
                      StampCase{"OtherSuffix", "20261231-092121-123.bak", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BackupStampTest, NamesSortAsTheMomentsDo) {
    const BackupTime a = *backupTimeOfName("20261231-235959-999.ups");
    // One millisecond carries through every field up to the year. As the fields have a fixed width
    // and run from year to millisecond, comparing names as text compares the moments.
    const BackupTime b = a + std::chrono::milliseconds(1);
    EXPECT_EQ(backupFileName(b), "20270101-000000-000.ups");
    EXPECT_LT(backupFileName(a), backupFileName(b));
}

} // namespace
} // namespace relinkor
