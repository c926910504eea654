/*
 * Computes each gig's memories by arithmetic on a seed, with no random source, and writes them as
 * numbered files in numbered folders. writeGigTree picks a copy, a near-copy or a new gig for each
 * index, and settle then dates the file back. changeGig later edits one of these files in place.
 */
#include "tests/support/GigTree.h"

#include "tests/support/UpsFixture.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

namespace relinkor::testing {

namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kCodes[] = {0, 3, 5, 6, 255};
// gigFixture takes file numbers modulo kStyles and kSongs, and writeDriveFolder writes that many
// files, so each name in a gig has its file.
constexpr std::size_t kStyles = 120;      // the drive folder's style files STYLE0 ...
constexpr std::size_t kSongs = 60;        // and song files SONG0 ...
constexpr std::size_t kRepertoire = 3000; // the performance names a player's gigs draw from

/// The memories of gig `seed` with links chosen by `links`.
UpsFixture gigFixture(std::size_t seed, std::size_t links) {
    UpsFixture fixture;
    for (std::size_t r = 0; r < 192; ++r) {
        // Seed 0, memory 6 and links 0 give mix 42: name PERF222, STYLE42 with code 5, SONG42 with
        // code 255, tempo 102.
        const std::size_t mix = seed * 31 + r * 7;
        fixture.performanceName(r, "PERF" + std::to_string((seed * 193 + r * 37) % kRepertoire));
        if (mix % 2 == 0) {
            fixture.externalStyle(r, "STYLE" + std::to_string(mix % kStyles),
                                  kCodes[(mix + links) % 5]);
        }
        if (mix % 3 == 0) {
            fixture.song(r, "SONG" + std::to_string(mix % kSongs), kCodes[(mix / 3 + links) % 5]);
        }
        // At most 60 + 149 = 209, so the cast to one byte loses nothing.
        fixture.tempo(r, static_cast<std::uint8_t>(60 + mix % 150));
    }
    fixture.equalizer(0, static_cast<std::uint8_t>(links % 4), 2, 1, 3);
    return fixture;
}

void settle(const fs::path& path, std::chrono::seconds later = std::chrono::seconds(0)) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1) + later);
}

} // namespace

GigTree writeGigTree(const fs::path& root, const GigTreeShape& shape) {
    GigTree tree;
    for (std::size_t i = 0; i < shape.gigs; ++i) {
        // The leading 1 pads with zeros and is then cut off: gig 250, at 100 a folder, is
        // "set0002/gig00250.ups".
        const fs::path folder =
            root / ("set" + std::to_string(10000 + i / shape.perFolder).substr(1));
        fs::create_directories(folder);
        const fs::path path = folder / ("gig" + std::to_string(100000 + i).substr(1) + ".ups");
        const std::size_t seed = i + shape.seed * 1000003u;
        // The byte copy is tested first: with the default shape gig 70 fits both rules and is a
        // copy, which adds nothing to `distinct`. Gig 0 has no earlier gig to repeat.
        if (i > 0 && shape.copyEvery != 0 && i % shape.copyEvery == 0) {
            fs::copy_file(tree.gigs[(i * 7919) % i], path, fs::copy_options::overwrite_existing);
        } else if (i > 0 && shape.nearCopyEvery != 0 && i % shape.nearCopyEvery == 0) {
            // The seed of the index before keeps its names and tempos; `links` moves the codes. At
            // i = 7 it is 8, so each index into kCodes shifts by 3.
            gigFixture(seed - 1, 1 + i).writeTo(path);
            ++tree.distinct;
        } else {
            gigFixture(seed, 0).writeTo(path);
            ++tree.distinct;
        }
        settle(path);
        tree.gigs.push_back(path);
    }
    return tree;
}

void writeDriveFolder(const fs::path& folder, const GigTreeShape&) {
    fs::create_directories(folder);
    for (std::size_t s = 0; s < kStyles; ++s) {
        std::ofstream(folder / ("STYLE" + std::to_string(s) + ".STL"), std::ios::binary)
            << "style " << s;
    }
    for (std::size_t s = 0; s < kSongs; ++s) {
        std::ofstream(folder / ("SONG" + std::to_string(s) + ".MID"), std::ios::binary)
            << "song " << s;
    }
}

void changeGig(const fs::path& gig, unsigned change) {
    UpsFixture changed;
    changed.bytes() = readAllBytes(gig);
    // The modulo holds the name to 8 characters. Only the last memory is renamed; the rest stays
    // as read from the file.
    changed.performanceName(191, "CHG" + std::to_string(change % 100000)).writeTo(gig);
    // Sets the mtime 59 minutes back, later than the full hour writeGigTree gave it.
    settle(gig, std::chrono::seconds(60));
}

} // namespace relinkor::testing
