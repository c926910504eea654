// What the Library window reads of the library: which gigs use a drive
// file (matched as the drive check matches), which gigs are ready, the
// groups of copies and near-copies, and the status line's numbers.

#include "core/library/LibraryRows.h"

#include "tests/support/LibraryRowsFixture.h"
#include "tests/support/UpsFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace relinkor;
using namespace relinkor::library;
using relinkor::testing::LibraryRowsFixture;
using relinkor::testing::UpsFixture;

namespace {

// The link code that the drive root carries and that a gig's entry must carry too for its file to
// be looked for there. The cases use 3 for a link to some other drive.
constexpr LinkCode kZip = 5;

/// A gig that names no file but what a case gives it.
UpsFixture plainGig() {
    UpsFixture fixture;
    // All 111 disk link style entries get a blank name. One left with a name could add a use or a
    // lacking file that the case did not ask for.
    for (std::size_t entry = 0; entry < 111; ++entry) {
        fixture.diskLinkStyleName(entry, " ");
    }
    return fixture;
}

/// One gig root and one drive root of ZIP on a disk.
struct Disk {
    LibraryRowsFixture library;
    std::int64_t gigs = 0;
    std::int64_t zip = 0;
    Disk() {
        // The volume comes first because both roots are recorded under its id.
        const auto volume = library.volume("path:/media/gigs", "/media/gigs");
        gigs = library.root(volume, "/media/gigs/sets", "online");
        zip = library.driveRoot(volume, "/media/gigs/zip", kZip, "online");
    }
};

struct UseCase {
    const char* name;
    std::function<void(UpsFixture&)> gig;
    const char* gigState;
    const char* driveFile;
    int gigsUsing;
};

class DriveFileUse : public ::testing::TestWithParam<UseCase> {};

TEST_P(DriveFileUse, CountsEachGigThatLoadsTheFileOnce) {
    const UseCase& use = GetParam();
    Disk disk;
    UpsFixture gig = plainGig();
    use.gig(gig);
    disk.library.gig(disk.gigs, "a.ups", disk.library.content(gig), use.gigState);
    disk.library.driveFile(disk.zip, use.driveFile);
    const auto rows = driveFileRows(disk.library.db());
    // The drive file has a row even when no gig uses it, so the cases that expect 0 still find one
    // row. The assertion guards the indexing below.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gigsUsing, use.gigsUsing);
    EXPECT_EQ(rows[0].target, kZip);
    EXPECT_EQ(rows[0].path, std::filesystem::path("/media/gigs/zip") / use.driveFile);
}

// The cases pin down the match. A style needs a file with the STL extension and a song one such as
// MID, letter case aside, and the link must be that of the drive. POP1 and pop1 in one gig give 1,
// not 2, because gigs are counted and not entries. Link 254 makes a style internal, so it loads no
// file. An offline gig still counts, a missing one does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriveFileUse,
    ::testing::Values(
        UseCase{"StyleOfAMemory", [](UpsFixture& g) { g.externalStyle(0, "POP1", kZip); },
                "present", "POP1.STL", 1},
        UseCase{
            "NamedInTwoLetterCasesCountsTheGigOnce",
            [](UpsFixture& g) { g.externalStyle(0, "POP1", kZip).externalStyle(1, "pop1", kZip); },
            "present", "Pop1.stl", 1},
        UseCase{"LinkedToAnotherDrive", [](UpsFixture& g) { g.externalStyle(0, "POP1", 3); },
                "present", "POP1.STL", 0},
        UseCase{"InternalStyleLoadsNoFile",
                [](UpsFixture& g) { g.styleName(0, "POP1").styleLink(0, 254); }, "present",
                "POP1.STL", 0},
        UseCase{"DiskLinkStyleByItsOwnLink",
                [](UpsFixture& g) { g.diskLinkStyleName(4, "DLSPOP").diskLinkStyleLink(4, kZip); },
                "present", "DLSPOP.STL", 1},
        UseCase{"SongByItsNameWithoutTheExtension",
                [](UpsFixture& g) { g.song(0, "BALLAD", kZip); }, "present", "ballad.mid", 1},
        UseCase{"SongNameIsNoStyle", [](UpsFixture& g) { g.song(0, "BALLAD", kZip); }, "present",
                "BALLAD.STL", 0},
        UseCase{"GigOfADiskNotPluggedInStillUsesIt",
                [](UpsFixture& g) { g.externalStyle(0, "POP1", kZip); }, "offline", "POP1.STL", 1},
        UseCase{"MissingGigUsesNothing", [](UpsFixture& g) { g.externalStyle(0, "POP1", kZip); },
                "missing", "POP1.STL", 0}),
    [](const ::testing::TestParamInfo<UseCase>& row) { return std::string(row.param.name); });

TEST(ReadyRows, ListWhatTheDriveFoldersLackAndCountAMissingFileAsLacking) {
    Disk disk;
    UpsFixture gig = plainGig();
    gig.externalStyle(0, "POP1", kZip).externalStyle(1, "ROCK2", kZip).song(2, "INTRO", kZip);
    const auto lacking = disk.library.gig(disk.gigs, "a.ups", disk.library.content(gig));
    UpsFixture internal = plainGig();
    const auto ready = disk.library.gig(disk.gigs, "b.ups", disk.library.content(internal));
    disk.library.driveFile(disk.zip, "POP1.STL");
    disk.library.driveFile(disk.zip, "ROCK2.STL", "missing");
    // Of the three files the first gig names, POP1.STL is there, ROCK2.STL is recorded but
    // missing, and the song INTRO is met by a KAR file as well as by a MID one. That leaves
    // ROCK2.STL as the one lacking file.
    disk.library.driveFile(disk.zip, "INTRO.KAR");

    const auto rows = readyRows(disk.library.db());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].gigId, lacking);
    ASSERT_EQ(rows[0].lacking.size(), 1u);
    EXPECT_EQ(rows[0].lacking[0].name, "ROCK2.STL");
    EXPECT_TRUE(rows[0].lacking[0].style);
    EXPECT_EQ(rows[0].lacking[0].target, kZip);
    EXPECT_EQ(rows[1].gigId, ready);
    EXPECT_TRUE(rows[1].lacking.empty());
}

TEST(CopyGroups, TellCopiesFromNearCopiesAndSayWhatDiffers) {
    Disk disk;
    UpsFixture first = plainGig();
    first.externalStyle(0, "POP1", kZip);
    UpsFixture near = first;
    // Moves one style link from 5 to 3 and leaves the names alone, which makes this a near-copy of
    // the first gig. The gig below with another performance name belongs to no group.
    near.styleLink(0, 3);
    UpsFixture other = plainGig();
    other.performanceName(0, "OTHER");
    const auto shared = disk.library.content(first);
    const auto a = disk.library.gig(disk.gigs, "a.ups", shared);
    const auto b = disk.library.gig(disk.gigs, "b.ups", shared);
    const auto c = disk.library.gig(disk.gigs, "c.ups", disk.library.content(near));
    disk.library.gig(disk.gigs, "d.ups", disk.library.content(other));

    const auto groups = copyGroups(disk.library.db());
    // The copies a and b form the group of equal bytes. They also share their names with c, so the
    // near-copy group lists all three and not c alone. d has no partner and makes no group.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].sameBytes);
    EXPECT_EQ(groups[0].gigIds, (std::vector<std::int64_t>{a, b}));
    EXPECT_FALSE(groups[1].sameBytes);
    EXPECT_EQ(groups[1].gigIds, (std::vector<std::int64_t>{a, b, c}));
    EXPECT_TRUE(groups[1].styleLinksDiffer);
    EXPECT_FALSE(groups[1].midiLinksDiffer);
    EXPECT_FALSE(groups[1].equalizerDiffers);
    EXPECT_FALSE(groups[1].diskLinkStylesDiffer);
}

TEST(LibraryCounts, CountFilesOfflineOnesAndTheLastCleanScan) {
    Disk disk;
    const auto content = disk.library.content(plainGig());
    disk.library.gig(disk.gigs, "a.ups", content);
    disk.library.gig(disk.gigs, "b.ups", content, "offline");
    // An unreadable file has no content to point to, hence the 0, yet it counts among the three
    // files. The other two share one content, so files are counted here and not contents.
    disk.library.gig(disk.gigs, "c.ups", 0, "unreadable");
    disk.library.scan(100, 200);
    disk.library.scan(300, 0); // did not end cleanly
    const auto counts = libraryCounts(disk.library.db());
    EXPECT_EQ(counts.upsFiles, 3);
    EXPECT_EQ(counts.offline, 1);
    // The later scan has 0 for its end and is passed over, so the answer is the end of the earlier
    // one, 200.
    EXPECT_EQ(counts.lastScanAt, std::optional<std::int64_t>(200));
}

TEST(VolumeTree, GivesEachVolumeItsRootsAsRecorded) {
    LibraryRowsFixture library;
    // The volume's time, 500, and the root's, 400, differ on purpose, so that a mix-up of the two
    // columns shows in the checks below.
    const auto stick = library.volume("path:/media/stick", "/media/stick", 500, "STICK");
    const auto root = library.root(stick, "/media/stick/gigs", "offline", 400);
    const auto tree = volumeTree(library.db());
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].label, "STICK");
    EXPECT_EQ(tree[0].lastSeenAt, std::optional<std::int64_t>(500));
    ASSERT_EQ(tree[0].roots.size(), 1u);
    EXPECT_EQ(tree[0].roots[0].id, root);
    EXPECT_EQ(tree[0].roots[0].state, "offline");
    EXPECT_EQ(tree[0].roots[0].lastScanAt, std::optional<std::int64_t>(400));
    // This root was recorded with root() and not driveRoot(), so it carries no drive link.
    EXPECT_FALSE(tree[0].roots[0].drive);
}

} // namespace
