// Which disk a folder lies on: disks mounted, unplugged, copied, relabelled
// and replugged through a mount table and udev disk links of the test's own,
// over real folders for their top entries.

#include "core/library/VolumeIdentity.h"

#include "core/library/LibraryDatabase.h"
#include "core/library/VolumeFingerprint.h"
#include "tests/support/FakeDisks.h"
#include "tests/support/UpsFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace relinkor;
using namespace relinkor::library;
using Where = RootPlace::Where;

namespace {

/// A file system on a device, with what lies at its top: "name/" a folder,
/// any other name a file holding its own name.
struct Disk {
    // Major and minor number as a mountinfo line gives them. The same disk can come back under
    // another pair, so this cannot serve as a lasting identity.
    std::string device;
    // Its last part becomes the target of the udev links: /dev/sdb1 is linked as ../../sdb1.
    std::string source;
    std::string uuid;
    std::string label;
    std::vector<std::string> top;
    std::string type = "vfat";
};

/// A disk mounted at `point` (below the test's folder; "" is the folder
/// itself), showing its folder `root`.
struct Mount {
    Disk disk;
    std::string point;
    // Any root but "/" stands for a bind mount, for which mount() adds a table line but writes no
    // entries.
    std::string root = "/";
};

/// Which disk links udev gives.
enum class Links { All, LabelsOnly, None };

struct Stage {
    // The order counts: when two disks share a UUID or a label, the later one takes the link.
    std::vector<Mount> mounts;
    Links links = Links::All;
    bool mountPointsRemoved = false; // the last stage's, when unmounted
};

/// What one mount point is taken for now.
struct Seen {
    std::string point;
    IdentityKind identity;
    Recognition how;
    int volumeOfRoot; // the root whose volume it is; -1: a new volume
};

/// Where a root lies now: `path` below the test's folder.
struct Placed {
    Where where;
    std::string path;
};

// The stage `added` is mounted and its roots are remembered, then `now` takes its place and is
// checked against `seen` and `placed`. `seen` may leave mount points out, but `placed` must match
// `roots` in length and order.
struct VolumeCase {
    const char* name;
    Stage added; // when the roots were added
    std::vector<std::string> roots;
    Stage now;
    std::vector<Seen> seen;
    std::vector<Placed> placed; // one a root
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const VolumeCase& row, std::ostream* out) {
    *out << row.name;
}

const Disk kSystem{"8:1", "/dev/sda1", "5b1e0c2a-sys", "", {"home/", "media/", "srv/"}, "ext4"};
// Four top entries, against which the shares of the variants below are counted. It must stay
// defined ahead of those that copy its top, since objects at namespace scope in one file are
// initialised in order.
const Disk kGigs{"8:17", "/dev/sdb1", "4A1B-22C0", "GIGS", {"gigs/", "A.UPS", "B.UPS", "C.UPS"}};
// The same names and top on another device number and node, so only the device tells it from
// kGigs.
const Disk kGigsRemounted{"8:33", "/dev/sdc1", "4A1B-22C0", "GIGS", kGigs.top};
// Shares the label but not the UUID, and has only "gigs" in common with kGigs, 1 entry of 4, which
// makes the fingerprints far apart.
const Disk kOtherGigs{"8:33", "/dev/sdc1", "77C0-1D2E", "GIGS", {"gigs/", "X.UPS", "Y.UPS"}};
// Has the UUID and label of kGigs and one file more: 4 of 5 entries agree, so its fingerprint is
// near the original's and neither names nor top clearly part the two.
const Disk kGigsCopy{
    "8:49", "/dev/sdd1", "4A1B-22C0", "GIGS", {"gigs/", "A.UPS", "B.UPS", "C.UPS", "D.UPS"}};
// Keeps 4 of 5 entries, above the three in four needed for a near fingerprint.
const Disk kGigsAddedTo{"8:17", "/dev/sdb1", "", "", kGigsCopy.top};
// Keeps only "gigs", 1 entry of 4, so without names it must count as a new volume.
const Disk kGigsRefilled{"8:17", "/dev/sdb1", "", "", {"gigs/", "X.UPS", "Y.UPS", "Z.UPS"}};
// With no names and nothing at its top, only the mount path is left to identify it.
const Disk kEmpty{"8:17", "/dev/sdb1", "", "", {}};
// The space in the label has to be escaped in the link's name, so this covers the way from a link
// back to the label.
const Disk kSpacedLabel{"8:17", "/dev/sdb1", "", "MY GIGS", kGigs.top};

// Takes the disk by value, so the shared constant keeps its names.
Disk withoutNames(Disk disk) {
    disk.uuid.clear();
    disk.label.clear();
    return disk;
}

Disk withLabel(Disk disk, std::string label) {
    disk.label = std::move(label);
    return disk;
}

std::vector<VolumeCase> volumeCases() {
    const Mount system{kSystem, ""};
    // In the first row the usb disk is gone and its mount point is an empty folder of the system
    // disk. The root media/usb/gigs therefore lies on another volume, while home/gigs, root 1, is
    // where it was added, and the volume at the test's folder is recognised as that of root 1.
    return {
        {"UnpluggedWithItsEmptyMountPointLeft",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs", "home/gigs"},
         {{system}},
         {{"", IdentityKind::Uuid, Recognition::Same, 1}},
         {{Where::OtherVolume, "media/usb/gigs"}, {Where::AsAdded, "home/gigs"}}},
        {"UnpluggedAndItsMountPointRemoved",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb"},
         {{system}, Links::All, true},
         {},
         {{Where::NotMounted, "media/usb"}}},
        {"TwoDisksWithOneLabel",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs"},
         {{system, {kOtherGigs, "media/usb"}}},
         {{"media/usb", IdentityKind::Uuid, Recognition::New, -1}},
         {{Where::OtherVolume, "media/usb/gigs"}}},
        {"TwoDisksWithOneLabelAndNoUuids",
         {{system, {kGigs, "media/usb"}}, Links::LabelsOnly},
         {"media/usb/gigs"},
         {{system, {kOtherGigs, "media/usb"}}, Links::LabelsOnly},
         {{"media/usb", IdentityKind::Label, Recognition::New, -1}},
         {{Where::OtherVolume, "media/usb/gigs"}}},
        // udev links a serial and a label to one device: here the copy,
        // mounted last, so the original shows neither.
        {"ADdCopyBesideTheOriginalHoldingTheSerialsLink",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs"},
         {{system, {kGigs, "media/usb"}, {kGigsCopy, "media/copy"}}},
         {{"media/copy", IdentityKind::Uuid, Recognition::New, -1},
          {"media/usb", IdentityKind::Fingerprint, Recognition::Same, 0}},
         {{Where::AsAdded, "media/usb/gigs"}}},
        {"ADdCopyBesideTheOriginalHoldingTheSerialsLinkItself",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs"},
         {{system, {kGigsCopy, "media/copy"}, {kGigs, "media/usb"}}},
         {{"media/copy", IdentityKind::Fingerprint, Recognition::New, -1},
          {"media/usb", IdentityKind::Uuid, Recognition::Same, 0}},
         {{Where::AsAdded, "media/usb/gigs"}}},
        {"ADdCopyRelabelledAndRefilled",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs"},
         {{system, {withLabel(kOtherGigs, "COPY"), "media/usb"}}},
         {},
         {{Where::OtherVolume, "media/usb/gigs"}}},
        {"AFatDiskRemountedOnAnotherDeviceWithNewInodes",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs"},
         {{system, {kGigsRemounted, "media/usb"}}},
         {{"media/usb", IdentityKind::Uuid, Recognition::Same, 0}},
         {{Where::AsAdded, "media/usb/gigs"}}},
        {"NoUuidLinksTheLabel",
         {{system, {kSpacedLabel, "media/usb"}}, Links::LabelsOnly},
         {"media/usb/gigs"},
         {{system, {kSpacedLabel, "media/usb"}}, Links::LabelsOnly},
         {{"media/usb", IdentityKind::Label, Recognition::Same, 0}},
         {{Where::AsAdded, "media/usb/gigs"}}},
        {"NoDiskLinksTheFingerprint",
         {{system, {kGigs, "media/usb"}}, Links::None},
         {"media/usb/gigs"},
         {{system, {kGigs, "media/usb"}}, Links::None},
         {{"media/usb", IdentityKind::Fingerprint, Recognition::Same, 0}},
         {{Where::AsAdded, "media/usb/gigs"}}},
        {"NoDiskLinksAndAnEmptyTopThePath",
         {{system, {kEmpty, "media/usb"}}, Links::None},
         {"media/usb"},
         {{system, {kEmpty, "media/usb"}}, Links::None},
         {{"media/usb", IdentityKind::Path, Recognition::Same, 0}},
         {{Where::AsAdded, "media/usb"}}},
        {"AnIdentityByUuidFoundAgainWhereTheLinksAreGone",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs"},
         {{system, {kGigs, "media/usb"}}, Links::None},
         {{"media/usb", IdentityKind::Fingerprint, Recognition::Same, 0}},
         {{Where::AsAdded, "media/usb/gigs"}}},
        {"ABindMountIsTheVolumeWhoseSourceItShows",
         {{system, {kGigs, "media/usb"}, {kGigs, "srv/gigs", "/gigs"}}},
         {"srv/gigs/2024"},
         {{system, {kGigsRemounted, "media/usb"}, {kGigsRemounted, "srv/gigs", "/gigs"}}},
         {{"srv/gigs", IdentityKind::Uuid, Recognition::Same, 0},
          {"media/usb", IdentityKind::Uuid, Recognition::Same, 0}},
         {{Where::AsAdded, "srv/gigs/2024"}}},
        {"ARootAddedThroughABindMountWithTheBindMountGone",
         {{system, {kGigs, "media/usb"}, {kGigs, "srv/gigs", "/gigs"}}},
         {"srv/gigs/2024"},
         {{system, {kGigs, "media/usb"}}},
         {},
         {{Where::Elsewhere, "media/usb/gigs/2024"}}},
        {"ADiskMountedElsewhereLater",
         {{system, {kGigs, "media/usb"}}},
         {"media/usb/gigs", "media/usb"},
         {{system, {kGigsRemounted, "media/user/GIGS"}}},
         {{"media/user/GIGS", IdentityKind::Uuid, Recognition::Same, 0}},
         {{Where::Elsewhere, "media/user/GIGS/gigs"}, {Where::Elsewhere, "media/user/GIGS"}}},
        {"AFingerprintChangedALittle",
         {{system, {withoutNames(kGigs), "media/usb"}}, Links::None},
         {"media/usb/gigs"},
         {{system, {kGigsAddedTo, "media/usb"}}, Links::None},
         {{"media/usb", IdentityKind::Fingerprint, Recognition::NearFingerprint, 0}},
         {{Where::AsAdded, "media/usb/gigs"}}},
        {"AFingerprintChangedALot",
         {{system, {withoutNames(kGigs), "media/usb"}}, Links::None},
         {"media/usb/gigs"},
         {{system, {kGigsRefilled, "media/usb"}}, Links::None},
         {{"media/usb", IdentityKind::Fingerprint, Recognition::New, -1}},
         {{Where::OtherVolume, "media/usb/gigs"}}},
    };
}

// Plays the part of the system under the volume code: mount() sets the folders, the mount table
// and the links for a stage, and mountedNow() then reads them back through the library. A stage
// replaces the one before it, so volumes read earlier describe disks no longer mounted.
class VolumeIdentityTest : public ::testing::TestWithParam<VolumeCase> {
protected:
    fs::path at(const std::string& below) const {
        // Appending an empty path would add a trailing separator, and the result would not compare
        // equal to the folder's own path.
        return below.empty() ? dir_.path() : dir_.path() / below;
    }

    /// Mounts the stage's disks: what was mounted before is left as empty
    /// folders, each disk's top is written at its mount point, and the table
    /// and the links say what is mounted.
    void mount(const Stage& stage) {
        for (const fs::path& point : mounted_) {
            for (const auto& entry : fs::directory_iterator(point)) {
                // Removes what lies in the mount point but not the point itself, as an unmounted
                // disk leaves an empty folder behind.
                fs::remove_all(entry.path());
            }
            if (stage.mountPointsRemoved) {
                // Comes after the emptying loop because fs::remove refuses a folder that still
                // holds something.
                fs::remove(point);
            }
        }
        mounted_.clear();
        std::string table;
        int id = 20;
        // Both link sets start out absent, so nothing of the last stage stays. Links::None leaves
        // them so, LabelsOnly fills in the labels alone, and All fills in both.
        disks_.byUuid = disks_.byLabel = std::nullopt;
        if (stage.links != Links::None) {
            disks_.byLabel.emplace();
        }
        if (stage.links == Links::All) {
            disks_.byUuid.emplace();
        }
        // Handles the mounts in the stage's order. With kGigs first and kGigsCopy second, the link
        // for their common UUID ends up at ../../sdd1 and the original on sdb1 has none, so it
        // must be recognised by its fingerprint.
        for (const Mount& mount : stage.mounts) {
            const fs::path point = at(mount.point);
            fs::create_directories(point);
            // The test's folder itself is neither filled nor recorded, or the next stage would
            // wipe everything below it, home/gigs included. A bind mount is left out too, since
            // its entries belong to the disk it shows.
            if (mount.root == "/" && !mount.point.empty()) {
                mounted_.push_back(point);
                for (const std::string& entry : mount.disk.top) {
                    // The trailing slash marks a folder; an entry must not be empty, as back()
                    // needs a character.
                    if (entry.back() == '/') {
                        fs::create_directories(point / entry);
                    } else {
                        // The content is the entry's own name, which fixes the size the
                        // fingerprint sees: A.UPS is 5 bytes in every stage.
                        std::ofstream(point / entry) << entry;
                    }
                }
            }
            // Each line gets its own mount id, as in a real table.
            table += relinkor::testing::mountInfoLine(
                id++, {mount.disk.device, mount.root, point, mount.disk.type, mount.disk.source});
            // udev's links are relative, such as ../../sdb1, so the target is built from the last
            // part of the source.
            const std::string device = "../../" + fs::path(mount.disk.source).filename().string();
            // The first test guards the dereference, as the set has no value when the stage gives
            // no UUID links.
            if (disks_.byUuid && !mount.disk.uuid.empty()) {
                (*disks_.byUuid)[mount.disk.uuid] = device;
            }
            if (disks_.byLabel && !mount.disk.label.empty()) {
                (*disks_.byLabel)[relinkor::testing::udevEscaped(mount.disk.label)] = device;
            }
        }
        disks_.table = table;
    }

    // Reads the table and links anew at each call. An error fails the test but does not stop it,
    // so the list is still returned.
    std::vector<MountedVolume> mountedNow() {
        std::error_code error;
        auto volumes = mountedVolumes(error);
        EXPECT_FALSE(error) << error.message();
        return volumes;
    }

    relinkor::testing::TempDir dir_;
    relinkor::testing::FakeDisks disks_;
    // The points whose entries mount() wrote, and which it must empty before the next stage.
    std::vector<fs::path> mounted_;
};

// What is kept of a root between the two stages: the id of its volume, its path on that volume and
// the full path it had when added.
struct AddedRoot {
    std::int64_t volume;
    // Counted from the top of the volume, not from the mount point. For srv/gigs/2024 behind a
    // bind mount of /gigs it has to carry gigs/2024, or the root could not be found later at
    // media/usb/gigs/2024.
    fs::path relPath;
    fs::path path;
};

TEST_P(VolumeIdentityTest, TellsTheVolumeAndWhereEachRootLiesNow) {
    const VolumeCase& row = GetParam();
    auto db = Database::inMemory();
    mount(row.added);
    std::vector<AddedRoot> roots;
    for (const std::string& root : row.roots) {
        // The root's folder is made after mounting, since mount() only writes the top entries and
        // a root such as gigs/2024 lies deeper.
        fs::create_directories(at(root));
        const auto volumes = mountedNow();
        const auto volume = volumeHolding(volumes, at(root));
        ASSERT_TRUE(volume) << root;
        // The other mounted volumes are passed along because one disk's identity can depend on the
        // rest, as with a copy beside its original.
        const Recognised remembered = rememberVolume(db, *volume, 1000, volumes);
        roots.push_back({remembered.id, pathOnVolume(*volume, at(root)), at(root)});
    }

    // From here on only the database and the noted roots tell of the first stage.
    mount(row.now);
    const auto volumes = mountedNow();
    const auto known = knownVolumes(db);
    for (const Seen& seen : row.seen) {
        const auto volume = volumeHolding(volumes, at(seen.point));
        ASSERT_TRUE(volume) << seen.point;
        EXPECT_EQ(volume->identity, seen.identity) << seen.point;
        const Recognised recognised = recognise(*volume, known, volumes);
        EXPECT_EQ(recognised.how, seen.how) << seen.point;
        // A new volume is expected to have id 0; otherwise the id must be the one the numbered
        // root was given when it was remembered.
        EXPECT_EQ(recognised.id, seen.volumeOfRoot < 0 ? 0 : roots.at(seen.volumeOfRoot).volume)
            << seen.point;
    }
    // Stops the test here on a mismatch, because the loop below indexes `placed` by root.
    ASSERT_EQ(row.placed.size(), roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const RootPlace place =
            placeOfRoot(roots[i].volume, roots[i].relPath, roots[i].path, volumes, known);
        EXPECT_EQ(place.where, row.placed[i].where) << row.roots[i];
        // The path is checked for a missing root as well: NotMounted and OtherVolume give back the
        // path it was added under.
        EXPECT_EQ(place.path, at(row.placed[i].path)) << row.roots[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, VolumeIdentityTest, ::testing::ValuesIn(volumeCases()),
                         [](const ::testing::TestParamInfo<VolumeCase>& row) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name and wants each one unique, which binds the names of the rows.
                             return std::string(row.param.name);
                         });

} // namespace
