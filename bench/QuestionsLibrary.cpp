/*
 * Fills a library database with a made-up collection of gigs and drive files, computed from loop
 * counters so that names and links repeat from run to run. makeQuestionsLibrary() first settles
 * which disk holds the folder, then adds the gig roots, the gigs, whose contents come from
 * setFile(), and last the drive files through fillDrives(). All of these go in between begin() and
 * end() on one LibraryFixture, while the QuestionsLibrary to be returned collects paths and
 * counts.
 */
#include "bench/QuestionsLibrary.h"

#include "core/library/VolumeIdentity.h"
#include "tests/support/LibraryFixture.h"
#include "tests/support/UpsFixture.h"

#include <cstdio>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace relinkor::bench {
namespace {

using testing::LibraryFixture;
using testing::UpsFixture;

// 2,500 sets in 2 variants of 2 copies give 10,000 gigs.
constexpr int kSets = 2500;
constexpr int kVariants = 2; // near-copies: the same memories, other links
constexpr int kCopies = 2;   // the same bytes
constexpr int kRecords = 192;
constexpr int kLinkedEntries = 16; // Disk Link Styles named after style files
constexpr int kStyles = 3000;
constexpr int kSongs = 2000;
constexpr int kPerformances = 5000;
constexpr int kGigRoots = 10;
constexpr int kOnlineGigRoots = 8;
constexpr int kStylesOnZip = 2850; // the rest lie only on the unplugged disk
constexpr int kSongsOnZip = 1900;
constexpr std::int64_t kSeenAt = 1700000000;
constexpr LinkCode kId3 = 3;

std::string numbered(const char* prefix, int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%04d", prefix, n);
    return name;
}

/// A fixed mix of three numbers: the same library at every run.
std::uint32_t mix(int a, int b, int salt) {
    // Unsigned products wrap without harm. The shifts fold high bits into the low ones, which the
    // callers' remainders (% 8, % 3) depend on.
    std::uint32_t x = static_cast<std::uint32_t>(a) * 2654435761u ^
                      static_cast<std::uint32_t>(b) * 2246822519u ^
                      static_cast<std::uint32_t>(salt) * 3266489917u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return x;
}

// Only the link codes depend on `variant`; names and tempos are drawn from set and record alone,
// which makes the two variants near-copies. The salts 1 to 4 give styles, songs, tempos and Disk
// Link Styles draws of their own.
UpsFixture setFile(int set, int variant) {
    UpsFixture file;
    for (int r = 0; r < kRecords; ++r) {
        const auto record = static_cast<std::size_t>(r);
        file.performanceName(record, numbered("PF", (set * kRecords + r) * 7919 % kPerformances));
        const std::uint32_t style = mix(set, r, 1);
        // A draw divisible by 8 leaves the memory without an external style. In variant 1, records
        // 0, 4, 8 and so on link to ID3 instead of ZIP.
        if (style % 8 != 0) {
            const LinkCode link = variant == 1 && r % 4 == 0 ? kId3 : link::kZip;
            file.externalStyle(record, styleName(static_cast<int>(style % kStyles)), link);
        }
        const std::uint32_t song = mix(set, r, 2);
        if (song % 3 == 0) {
            const LinkCode link = variant == 1 && r % 5 == 0 ? kId3 : link::kZip;
            file.song(record, songName(static_cast<int>(song % kSongs)), link);
        }
        // The remainder keeps tempos within 60 to 199, which fits the byte.
        file.tempo(record, static_cast<std::uint8_t>(60 + mix(set, r, 3) % 140));
    }
    for (int d = 0; d < kLinkedEntries; ++d) {
        const auto entry = static_cast<std::size_t>(d);
        file.diskLinkStyleName(entry, styleName(static_cast<int>(mix(set, d, 4) % kStyles)));
        file.diskLinkStyleLink(entry, variant == 1 && d % 3 == 0 ? kId3 : link::kZip);
    }
    return file;
}

/// The disk that holds `folder`, as the mount table shows it, remembered.
std::int64_t diskOf(LibraryFixture& library, const fs::path& folder, fs::path& mountPoint) {
    std::error_code error;
    const auto mounted = library::mountedVolumes(error);
    if (const auto volume = library::volumeHolding(mounted, folder)) {
        mountPoint = volume->mountPoint;
        return library::rememberVolume(library.db(), *volume, kSeenAt).id;
    }
    // When no mounted volume holds the folder, the folder itself serves as the mount point of a
    // made-up disk, so `mountPoint` is set on either path.
    mountPoint = folder;
    return library.volume(folder, "BENCH-DISK");
}

void fillDrives(LibraryFixture& library, std::int64_t disk, const fs::path& mountPoint,
                std::int64_t stick, const fs::path& folder, QuestionsLibrary& made) {
    const auto zip = library.driveRoot(disk, mountPoint, folder / "drive/zip", link::kZip);
    const auto id3 = library.driveRoot(disk, mountPoint, folder / "drive/id3", kId3);
    const auto unplugged =
        library.driveRoot(stick, "/media/stick", "/media/stick/styles", link::kZip);
    // Adding through this lambda keeps made.driveFiles in step: 4,500 styles, 2,900 songs and 800
    // unused files make 8,200.
    auto add = [&](std::int64_t root, const std::string& name) {
        library.driveFile(root, name, 4096 + name.size());
        ++made.driveFiles;
    };
    // Even numbers lie on ID3 too: ST2850 is on the stick and on ID3, ST2851 on the stick alone.
    for (int n = 0; n < kStyles; ++n) {
        add(n < kStylesOnZip ? zip : unplugged, styleName(n) + ".STL");
        if (n % 2 == 0) {
            add(id3, styleName(n) + ".STL");
        }
    }
    // Songs have no place on the stick, so SG1900 is on ID3 only and SG1901 on no drive at all.
    for (int n = 0; n < kSongs; ++n) {
        if (n < kSongsOnZip) {
            add(zip, songName(n) + ".MID");
        }
        if (n % 2 == 0) {
            add(id3, songName(n) + ".MID");
        }
    }
    for (int n = 0; n < 400; ++n) { // no gig uses these
        add(zip, numbered("XZ", n) + ".STL");
        add(n % 4 == 0 ? id3 : zip, numbered("XM", n) + ".MID");
    }
}

} // namespace

std::string styleName(int n) {
    return numbered("ST", n);
}

std::string songName(int n) {
    return numbered("SG", n);
}

QuestionsLibrary makeQuestionsLibrary(const fs::path& folder) {
    QuestionsLibrary made;
    made.file = folder / "relinkor/library.sqlite";
    fs::create_directories(folder / "gigs");
    LibraryFixture library(library::Database::open(made.file));
    library.begin();
    // Also fills made.mountPoint, which the gig roots and drive roots below are given, so it has
    // to come before them.
    made.onlineVolume = diskOf(library, folder, made.mountPoint);
    const auto stick = library.volume("/media/stick", "BENCH-STICK");
    std::vector<std::int64_t> roots;
    for (int r = 0; r < kGigRoots; ++r) {
        const bool plugged = r < kOnlineGigRoots;
        const fs::path root = plugged ? folder / "gigs" / ("set" + std::to_string(r))
                                      : fs::path("/media/stick/set" + std::to_string(r));
        roots.push_back(plugged ? library.gigRoot(made.onlineVolume, made.mountPoint, root)
                                : library.gigRoot(stick, "/media/stick", root));
        if (plugged) {
            fs::create_directories(root);
        }
    }
    int gig = 0;
    for (int set = 0; set < kSets; ++set) {
        for (int variant = 0; variant < kVariants; ++variant) {
            const UpsFixture file = setFile(set, variant);
            ++made.contents;
            // `gig` runs on through all sets and equals set * 4 + variant * 2 + copy. Copies get
            // neighbouring numbers and so fall into different roots: gigs 0 and 1 become
            // set0/G0000.UPS and set1/G0000.UPS.
            for (int copy = 0; copy < kCopies; ++copy, ++gig) {
                const auto root = static_cast<std::size_t>(gig % kGigRoots);
                const std::string name = numbered("G", gig / kGigRoots) + ".UPS";
                const bool onDisk = set == 0; // the copies question reads these
                // Sets 0 and 1 hold the two gigs returned by path, so they stay present. After
                // them every 101st gig is missing, 99 in all, the first being gig 101 in set 25.
                const bool missing = set > 1 && gig % 101 == 0;
                library.gig(roots[root], name, file, missing ? "missing" : "present", onDisk);
                // This path holds for plugged roots only, which is enough: the gigs kept below are
                // 0 and 6, in roots 0 and 6.
                const fs::path path = folder / "gigs" / ("set" + std::to_string(root)) / name;
                if (set == 0 && gig == 0) {
                    made.copyGig = path;
                }
                if (set == 1 && variant == 1 && copy == 0) {
                    made.readyGig = path;
                }
            }
        }
    }
    made.gigs = static_cast<std::size_t>(gig);
    fillDrives(library, made.onlineVolume, made.mountPoint, stick, folder, made);
    library.end();
    return made;
}

} // namespace relinkor::bench
