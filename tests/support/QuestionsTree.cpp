/*
 * Builds the disks, gigs and drive files that the library's questions are asked about, and
 * registers them in a library of its own. The constructor first redirects XDG_DATA_HOME, then
 * describes the mounts, opens the library and adds volumes, roots and files in that order, since
 * each needs the ids before it. Each gig is summerGig() with a few changes, so the differences
 * between gigs are just those written here. The destructor closes the library and puts the
 * environment back.
 */
#include "tests/support/QuestionsTree.h"

#include "core/library/LibraryDatabase.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace relinkor::testing {
namespace {

constexpr std::uint8_t kZip = 5;
constexpr std::uint8_t kFloppy = 255;

} // namespace

UpsFixture summerGig() {
    UpsFixture gig;
    // All 111 names are emptied first, so that the POP1 set below is the only named disk link
    // style.
    for (std::size_t entry = 0; entry < 111; ++entry) {
        gig.diskLinkStyleName(entry, "");
    }
    gig.diskLinkStyleName(0, "POP1").diskLinkStyleLink(0, kZip);
    gig.performanceName(0, "OPENER").externalStyle(0, "POP1", kZip).song(0, "INTRO", kZip);
    gig.tempo(0, 128);
    // \xE9 is é as a single Latin-1 byte, not UTF-8.
    gig.performanceName(1, "Caf\xE9").externalStyle(1, "BALLAD", kFloppy).tempo(1, 90);
    gig.performanceName(2, "FINALE").externalStyle(2, "ROCK", kZip).tempo(2, 140);
    return gig;
}

QuestionsTree::QuestionsTree() {
    // Kept before it is overwritten; if it was not set, dataHome_ stays empty and the destructor
    // unsets the variable again.
    if (const char* home = std::getenv("XDG_DATA_HOME")) {
        dataHome_ = home;
    }
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    online = dir / "online";
    drawer = dir / "drawer";
    // The online disk is mounted and known by its file system's UUID; the
    // drawer's disk, known by another, is not plugged in.
    MountInfo disk;
    disk.mountPoint = online;
    mounts.table = mountInfoLine(1, disk);
    mounts.byUuid = std::map<std::string, std::string>{{"0A1B-2C3D", "../../sdb1"}};
    mounts.byLabel = std::map<std::string, std::string>{};
    // Opened only now, because the place of the user's library follows XDG_DATA_HOME.
    library.emplace(library::Database::open(library::userLibraryFile()));
    auto& lib = *library;

    const auto up = lib.volume(online, "0A1B-2C3D");
    const auto away = lib.volume(drawer, "7E8F-9A0B");
    const auto gigs = lib.gigRoot(up, online, online / "gigs");
    const auto oldGigs = lib.gigRoot(away, drawer, drawer / "gigs");
    summer = online / "gigs/summer.ups";
    summerCopy = online / "gigs/sub/summer-copy.ups";
    relinked = online / "gigs/summer-relinked.ups";
    winter = online / "gigs/winter.ups";
    gone = online / "gigs/gone.ups";
    autumn = drawer / "gigs/autumn.ups";

    lib.gig(gigs, "summer.ups", summerGig(), "present", true);
    lib.gig(gigs, "sub/summer-copy.ups", summerGig(), "present", true);
    // The style keeps the name POP1 and only its link moves to Floppy, where no POP1.STL is added
    // below.
    lib.gig(gigs, "summer-relinked.ups", summerGig().styleLink(0, kFloppy).equalizer(0, 1, 2, 3, 4),
            "present", true);
    lib.gig(gigs, "winter.ups",
            summerGig()
                .performanceName(0, "WINTER")
                .externalStyle(0, "JAZZ", kZip)
                .song(0, "SNOW", kZip),
            "present", true);
    lib.gig(gigs, "gone.ups", summerGig().performanceName(0, "GONE"), "missing");
    lib.gig(oldGigs, "autumn.ups",
            summerGig().performanceName(0, "AUTUMN").externalStyle(0, "OLD", kZip), "present");

    zip = online / "zip";
    floppy = online / "floppy";
    drawerZip = drawer / "zip";
    const auto zipRoot = lib.driveRoot(up, online, zip, kZip);
    // OLD.STL is used only by the offline autumn.ups, which leaves UNUSED.STL as the one file here
    // that no gig names.
    for (const char* name : {"POP1.STL", "ROCK.STL", "OLD.STL", "UNUSED.STL", "INTRO.MID"}) {
        lib.driveFile(zipRoot, name, 4096, "present", true);
    }
    lib.driveFile(lib.driveRoot(up, online, floppy, kFloppy), "BALLAD.STL", 2048, "present", true);
    // The JAZZ style of winter.ups exists only on this unplugged disk, so it is known to the
    // library but not at hand.
    lib.driveFile(lib.driveRoot(away, drawer, drawerZip, kZip), "JAZZ.STL", 1024);
}

QuestionsTree::~QuestionsTree() {
    // Closed while the variable still points to its folder; the folder itself, as the member dir,
    // is destroyed after this body.
    library.reset();
    if (dataHome_) {
        ::setenv("XDG_DATA_HOME", dataHome_->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

} // namespace relinkor::testing
