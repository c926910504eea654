/*
 * Compares a loaded table with the files in a target's folders and checks which records and Disk
 * Link Style entries have no file there. missingOnTarget answers with bit sets and throws when the
 * target has no folder. shortfallOn answers with names for a message and marks its result as
 * unchecked instead. The tests share one fixture, which builds the table's bytes and the Floppy
 * folder before each test.
 */
#include "core/drives/MissingOnTarget.h"

#include "core/drives/DriveError.h"
#include "core/format/UpsParser.h"
#include "core/words/DriveCheckText.h"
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

/// A file whose memories are linked to ZIP, and a floppy folder that holds
/// some of their files.
class MissingOnTargetTest : public ::testing::Test {
protected:
    MissingOnTargetTest() {
        fixture
            .externalStyle(0, "POP1", kZip)       // on the floppy
            .externalStyle(1, "BALLAD2", kZip)    // not
            .externalStyle(2, "BALLAD2", kFloppy) // not, already linked there
            .externalStyle(3, "ROCK/X", kZip)     // cannot be a file name
            .song(4, "INTRO", kZip)               // not
            .song(5, "OUTRO", kZip);              // on the floppy
        // Fills all 111 entries. Entry 0 has its file, entry 1 does not, and the blank names of
        // the others must not count as missing.
        for (std::size_t entry = 0; entry < 111; ++entry) {
            fixture.diskLinkStyleName(entry, entry == 0 ? "POP1" : entry == 1 ? "GONE" : "  ");
        }
        fs::create_directory(dir / "fd");
        for (const char* name : {"POP1.STL", "OUTRO.MID"}) {
            std::ofstream(dir / "fd" / name) << name;
        }
        folders = {DriveFolder{kFloppy, dir / "fd"}};
    }
    // Parses the fixture's bytes anew on each call.
    PerformanceTable table() const {
        return parseUpsData(fixture.bytes().data(), fixture.bytes().size(), "gig.ups").table;
    }

    UpsFixture fixture;
    TempDir dir;
    DriveFolders folders;
};

TEST_F(MissingOnTargetTest, NamesTheRecordsAndEntriesWhoseFileTheTargetLacks) {
    const MissingOnTarget missing = missingOnTarget(table(), folders, kFloppy);

    // Memory 2 counts although it is already linked to Floppy, and memory 3 counts because no file
    // can bear a name with a slash.
    EXPECT_EQ(missing.styles, RecordBits().set(1).set(2).set(3));
    EXPECT_EQ(missing.songs, RecordBits().set(4));
    EXPECT_EQ(missing.diskLinkStyles, EntryBits().set(1));
}

TEST_F(MissingOnTargetTest, ATargetWithoutFolderCannotBeJudged) {
    try {
        missingOnTarget(table(), folders, kZip);
        FAIL() << "judged";
    } catch (const DriveError& error) {
        EXPECT_EQ(error.id(), ErrorId::NoDriveFolderFor);
        EXPECT_NE(std::string(error.what()).find("ZIP (ID5)"), std::string::npos) << error.what();
    }
}

TEST_F(MissingOnTargetTest, ShortfallOfARelinkNamesEachFileOnceByName) {
    // One ReadDriveFolders serves all the shortfallOn calls below.
    const ReadDriveFolders read(folders, systemDriveFiles());
    const PerformanceTable loaded = table();

    const TargetShortfall styles = shortfallOn(loaded, read, kFloppy, RelinkFiles::Styles);
    EXPECT_TRUE(styles.checked);
    // GONE.STL comes from a Disk Link Style yet stands between two memories' names, so the names
    // are sorted across both sources.
    EXPECT_EQ(styles.names, (std::vector<std::string>{"BALLAD2.STL", "GONE.STL", "ROCK/X.STL"}));
    // Memories 1, 2 and 3 and entry 1 make four items but three names, since memories 1 and 2 both
    // want BALLAD2.STL.
    EXPECT_EQ(styles.items.size(), 4u);
    // The last argument limits the names listed, not the count: two are shown, then "...", and the
    // text still says 3.
    EXPECT_EQ(shortfallText(styles, kFloppy, RelinkFiles::Styles, 2),
              "3 style files are not in the Floppy (FDD) folders: BALLAD2.STL, GONE.STL, ...");

    const TargetShortfall songs = shortfallOn(loaded, read, kFloppy, RelinkFiles::Songs);
    EXPECT_EQ(shortfallText(songs, kFloppy, RelinkFiles::Songs),
              "1 song file is not in the Floppy (FDD) folders: INTRO");

    // Only the chosen memories, and no Disk Link Style.
    const TargetShortfall chosen =
        shortfallOn(loaded, read, kFloppy, RelinkFiles::Styles, RecordBits().set(0).set(2), {});
    // Memory 0 has its file and memory 2 does not. The empty entry set keeps GONE.STL out, and
    // ROCK/X.STL is absent because memory 3 was not chosen.
    EXPECT_EQ(chosen.names, std::vector<std::string>{"BALLAD2.STL"});

    // ZIP has no folder here. An empty item list alone would look like nothing missing, so checked
    // has to be looked at first.
    const TargetShortfall unchecked = shortfallOn(loaded, read, kZip, RelinkFiles::Styles);
    EXPECT_FALSE(unchecked.checked);
    EXPECT_TRUE(unchecked.items.empty());
}

} // namespace
} // namespace relinkor
