// The memories a selective edit chooses by --only-missing-on: those whose
// file the target's folders lack, and a refusal where the folders say
// nothing (none given, unreadable, empty).

#include "core/drives/MissingMemories.h"

#include "core/drives/DriveError.h"
#include "core/format/UpsParser.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace relinkor {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::UpsFixture;

constexpr LinkCode kFloppy = 255;
constexpr LinkCode kZip = 5;

// Builds the file's bytes with the fixture and sends them through the real parser, so the tests
// work on a table as loading would give it.
PerformanceTable gigTable() {
    UpsFixture f;
    f.externalStyle(0, "POP1", kZip)       // on the floppy
        .externalStyle(1, "BALLAD2", kZip) // not
        .externalStyle(2, "pop1", kFloppy) // found by the case rule
        .externalStyle(3, "JAZZ", kZip)    // two files that differ in case only
        .styleLink(4, 254)                 // internal: nothing to miss
        .song(0, "INTRO", kZip)            // not
        .song(5, "OUTRO", kZip)            // on the floppy
        .songName(6, "????????")           // no song: nothing to miss
        .midiLink(6, kZip);
    return parseUpsData(f.bytes().data(), f.bytes().size(), "gig.ups").table;
}

// The drive a memory is linked to now plays no part: POP1 is linked to ZIP but is looked up in the
// Floppy folder. Of the styles only memory 1 (BALLAD2) has no file. JAZZ matches two files and is
// still not missing. Of the songs only memory 0 (INTRO) has none, as OUTRO.MID is there.
TEST(MissingMemoriesTest, ChoosesTheMemoriesWhoseFileTheTargetLacks) {
    TempDir dir;
    fs::create_directory(dir / "fd");
    for (const char* name : {"POP1.STL", "OUTRO.MID", "JAZZ.STL", "jazz.stl"}) {
        std::ofstream(dir / "fd" / name) << name;
    }
    const DriveFolders folders{{kFloppy, dir / "fd"}};
    const PerformanceTable table = gigTable();
    EXPECT_EQ(memoriesMissingOn(table, folders, kFloppy, RelinkFiles::Styles), RecordBits().set(1));
    EXPECT_EQ(memoriesMissingOn(table, folders, kFloppy, RelinkFiles::Songs), RecordBits().set(0));
}

// If a folder without files were taken at its word, every linked memory would count as missing and
// be chosen for the edit. Each of these cases must therefore throw rather than return a selection.
TEST(MissingMemoriesTest, FoldersThatSayNothingAreRefused) {
    TempDir dir;
    fs::create_directory(dir / "empty");
    std::ofstream(dir / "plain") << "a file";
    const struct {
        const char* name;
        DriveFolders folders;
        ErrorId id;
        // The full text, or null where only the fixed beginning is compared because a reason in
        // parentheses follows it.
        const char* message;
    } rows[] = {
        {"no folder for the target",
         {{kZip, dir / "empty"}},
         ErrorId::NoDriveFolderFor,
         "No drive folder is given for Floppy (FDD), so it cannot be said which of its files are "
         "missing."},
        {"an empty folder: no disk inserted",
         {{kFloppy, dir / "empty"}},
         ErrorId::DriveFoldersEmpty,
         "The Floppy (FDD) folders hold no file at all: is the disk inserted? It cannot be said "
         "which of its files are missing."},
        {"a folder that does not exist",
         {{kFloppy, dir / "gone"}},
         ErrorId::DriveFoldersUnreadable,
         nullptr},
        {"a file given as the folder",
         {{kFloppy, dir / "plain"}},
         ErrorId::DriveFoldersUnreadable,
         nullptr},
    };
    const PerformanceTable table = gigTable();
    for (const auto& row : rows) {
        // Styles and songs must be refused alike, with the same id and the same text.
        for (const RelinkFiles files : {RelinkFiles::Styles, RelinkFiles::Songs}) {
            try {
                memoriesMissingOn(table, row.folders, kFloppy, files);
                // Unlike FAIL, this does not return, so the remaining rows still run.
                ADD_FAILURE() << row.name << ": taken";
            } catch (const DriveError& error) {
                EXPECT_EQ(error.id(), row.id) << row.name;
                if (row.message) {
                    EXPECT_STREQ(error.what(), row.message) << row.name;
                } else {
                    EXPECT_NE(std::string(error.what())
                                  .find("The Floppy (FDD) folders cannot be "
                                        "read ("),
                              std::string::npos)
                        << row.name << ": " << error.what();
                }
            }
        }
    }
}

} // namespace
} // namespace relinkor
