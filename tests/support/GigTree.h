#pragma once
// A tree of UPS files as a player's disks hold them, for the scan's tests and
// benchmarks: gigs in folders of a hundred, each one of its own, with byte
// copies of earlier gigs (a backup on another stick) and near-copies (the
// same memories with other links and equalizer), and a drive folder of the
// style and song files they name. Made from a seed, so the same call makes
// the same bytes.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace relinkor::testing {

struct GigTreeShape {
    std::size_t gigs = 100;        // UPS files in all
    std::size_t perFolder = 100;   // files in each folder "set0000", "set0001" ...
    std::size_t copyEvery = 10;    // every tenth gig: a byte copy of an earlier one
    std::size_t nearCopyEvery = 7; // every seventh: an earlier one with other links
    unsigned seed = 1;
};

struct GigTree {
    std::vector<std::filesystem::path> gigs; // every UPS file written, in order
    std::size_t distinct = 0;                // how many different contents they hold
};

/// Writes the gigs under `root` (created), their mtimes an hour back, so a
/// scan takes them as settled (not read again for being too new).
GigTree writeGigTree(const std::filesystem::path& root, const GigTreeShape& shape);

/// Writes the style and song files the gigs of `shape` name into `folder`.
void writeDriveFolder(const std::filesystem::path& folder, const GigTreeShape& shape);

/// Changes `gig` in place as an edit does (the same length, other bytes,
/// a new mtime an hour back but later than before): a scan must read it again.
void changeGig(const std::filesystem::path& gig, unsigned change);

} // namespace relinkor::testing
