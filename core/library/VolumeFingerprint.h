#pragma once
// The fingerprint of a volume's top folder: the sorted names of its entries
// and the sizes of the files among them, so that a change deeper down
// leaves it alone. It identifies a disk that offers no UUID, and confirms
// one whose label or UUID another disk shares. A fingerprint that changed a
// little (a file added at the top, a trash folder made) still finds its
// volume: two are near when at least kNearShare of the entries of the
// larger top folder are in the other too.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor::library {

/// The share of the larger top folder's entries that two near fingerprints
/// have in common, at least: 3 in 4. A top of four files with one added
/// keeps 4 of 5; half of the entries replaced is another volume.
struct NearShare {
    std::size_t common;
    std::size_t of;
};
inline constexpr NearShare kNearShare{3, 4};

/// The entries of `folder`, sorted by their bytes: a file's name, a tab and
/// its size in bytes; anything else's name alone. Read through the file layer.
std::vector<std::string> topFolderEntries(const std::filesystem::path& folder,
                                          std::error_code& error);

/// The hex SHA-256 of `entries`, each ended by a line break; empty for no
/// entries (every empty disk looks alike).
std::string fingerprintOf(const std::vector<std::string>& entries);

/// How two fingerprints compare.
enum class FingerprintMatch {
    Unknown, // one of them was not taken
    Equal,
    Near, // most entries alike (kNearShare)
    Far,
};

/// Compares two fingerprints, each with the sorted entries it was taken of.
FingerprintMatch compareFingerprints(const std::string& a, const std::vector<std::string>& aEntries,
                                     const std::string& b,
                                     const std::vector<std::string>& bEntries);

} // namespace relinkor::library
