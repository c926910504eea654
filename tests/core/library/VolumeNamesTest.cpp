// The user's names for disks: where they are kept, how a line is written
// and read back, and the lines and names refused.

#include "core/library/VolumeNames.h"

#include "core/library/LibraryDatabase.h"
#include "tests/support/UpsFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using namespace relinkor;
using namespace relinkor::library;

namespace {

// Checks the file of disk names from both ends: names are set and removed through the library and
// read back as a list, while hand-written files and the raw text show which lines are accepted and
// what is really on disk. Each line holds an id, an equals sign and a name, with escapes in the id
// alone. Every test uses a temporary folder, and the file keeps its state from one call to the
// next, so the order of calls within a test matters.
std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The id of the error `call` throws; LibraryFailed and a test failure when none.
ErrorId thrownId(const std::function<void()>& call) {
    try {
        // Only LibraryError is caught; any other exception goes on to GoogleTest and fails the
        // test there.
        call();
    } catch (const LibraryError& error) {
        return error.id();
    }
    ADD_FAILURE() << "no LibraryError";
    return ErrorId::LibraryFailed;
}

} // namespace

TEST(VolumeNamesFile, LivesBesideTheDriveFoldersList) {
    EXPECT_EQ(volumeNamesFileOf("/x/config", "/home/u"), fs::path("/x/config/relinkor/volumes"));
    // Without a configuration folder the path falls back to .config below the home folder.
    EXPECT_EQ(volumeNamesFileOf(nullptr, "/home/u"), fs::path("/home/u/.config/relinkor/volumes"));
    EXPECT_EQ(volumeNamesFileOf(nullptr, ""), std::nullopt);
}

TEST(VolumeNamesFile, KeepsEachNameAsGivenAndReadsItBack) {
    struct Case {
        const char* name;
        VolumeName named;
        const char* line;
    };
    // The first equals sign without a backslash ends the id, so the id's own equals signs and
    // backslashes are escaped and the name is written as it is. The id "label:A=B" with the name
    // "x = y" gives "label:A\=B=x = y".
    const Case cases[] = {
        {"a serial", {"uuid:4A1B-22C0", "Gig stick"}, "uuid:4A1B-22C0=Gig stick"},
        {"'=' in the id and the name", {"label:A=B", "x = y"}, "label:A\\=B=x = y"},
        {"a backslash in the id",
         {"path:/mnt/back\\slash", "ZIP\\2"},
         "path:/mnt/back\\\\slash=ZIP\\2"},
        {"a second disk of one serial", {"uuid:4A1B-22C0#2", "Copy"}, "uuid:4A1B-22C0#2=Copy"},
        {"letters beyond ASCII and a tab",
         {"label:M\xc3\x9cSIK", "B\xc3\xbchne\tA"},
         "label:M\xc3\x9cSIK=B\xc3\xbchne\tA"},
        {"a leading '#' in the name", {"label:X", "#1"}, "label:X=#1"},
    };
    relinkor::testing::TempDir dir;
    // The folders above the file are not made here, so the first setVolumeName has to make them.
    const fs::path file = dir / "config/relinkor/volumes";
    VolumeNames expected;
    for (const Case& row : cases) {
        EXPECT_EQ(volumeNameLine(row.named), row.line) << row.name;
        EXPECT_EQ(parseVolumeNameLine(row.line), row.named) << row.name;
        setVolumeName(file, row.named.id, row.named.name);
        expected.push_back(row.named);
    }
    EXPECT_EQ(readVolumeNames(file), expected);
    // The line break on either side shows that the entry stands on a line of its own; it is the
    // second one set, so a line comes before it.
    EXPECT_NE(textOf(file).find("\nlabel:A\\=B=x = y\n"), std::string::npos);
}

TEST(VolumeNamesFile, RenamesAndRemovesOneNameLeavingTheOthers) {
    relinkor::testing::TempDir dir;
    const fs::path file = dir / "volumes";
    setVolumeName(file, "uuid:1", "One");
    setVolumeName(file, "uuid:2", "Two");
    // Setting a known id again replaces the name in its old place, so uuid:1 still comes before
    // uuid:2.
    setVolumeName(file, "uuid:1", "First");
    EXPECT_EQ(readVolumeNames(file), (VolumeNames{{"uuid:1", "First"}, {"uuid:2", "Two"}}));
    EXPECT_TRUE(removeVolumeName(file, "uuid:1"));
    // The return value tells whether there was a name to remove; a second removal is no error.
    EXPECT_FALSE(removeVolumeName(file, "uuid:1"));
    setVolumeName(file, "uuid:2", "");
    EXPECT_EQ(readVolumeNames(file), VolumeNames{});
}

TEST(VolumeNamesFile, IsEmptyWhenMissingAndSkipsCommentsAndBlankLines) {
    relinkor::testing::TempDir dir;
    EXPECT_EQ(readVolumeNames(dir / "volumes"), VolumeNames{});
    // Covers Windows line endings, where a blank line still holds a carriage return, and a
    // repeated id, of which the last line wins.
    std::ofstream(dir / "volumes") << "# names\n\r\nuuid:1=A\r\nuuid:1=B\n";
    EXPECT_EQ(readVolumeNames(dir / "volumes"), (VolumeNames{{"uuid:1", "B"}}));
}

TEST(VolumeNamesFile, RefusesALineItCannotReadNamingItsNumber) {
    struct Case {
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"no '='", "uuid:4A1B-22C0 Gig stick"}, {"no id", "=Gig stick"},
        {"no name", "uuid:4A1B-22C0="},         {"an unknown escape", "label:a\\b=Gig"},
        {"an escape at the end", "label:a\\"},
    };
    relinkor::testing::TempDir dir;
    const fs::path file = dir / "volumes";
    for (const Case& row : cases) {
        // Opening the file truncates it, so each bad line stands third, after a comment and a good
        // line. The expected number 3 shows that comment lines are counted.
        std::ofstream(file) << "# names\nuuid:1=Good\n" << row.line << "\n";
        try {
            readVolumeNames(file);
            // Reached only when nothing was thrown. The failure does not end the loop, so the
            // other rows are still tried.
            ADD_FAILURE() << row.name << ": read";
        } catch (const LibraryError& error) {
            EXPECT_EQ(error.id(), ErrorId::VolumeNamesLine) << row.name;
            EXPECT_EQ(error.args().values, std::vector<std::string>{"3"}) << row.name;
        }
    }
}

TEST(VolumeNamesFile, RefusesALineBreakInANameWritingNothing) {
    relinkor::testing::TempDir dir;
    const fs::path file = dir / "volumes";
    setVolumeName(file, "uuid:1", "One");
    const std::string before = textOf(file);
    // Written as it is, the first name would add an entry for uuid:2 on a line of its own. A lone
    // carriage return is refused as well.
    for (const char* name : {"Two\nuuid:2=Three", "Two\r"}) {
        EXPECT_EQ(thrownId([&] { setVolumeName(file, "uuid:1", name); }),
                  ErrorId::VolumeNameHasLineBreak)
            << name;
    }
    EXPECT_EQ(thrownId([&] { setVolumeName(file, "uuid:\n2", "Two"); }),
              ErrorId::VolumeNameHasLineBreak);
    // Comparing the whole text shows that the refused calls left the earlier name in place.
    EXPECT_EQ(textOf(file), before);
}
