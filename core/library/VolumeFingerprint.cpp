/*
 * Lists a top folder as sorted text entries, hashes them into a fingerprint, and compares two such
 * fingerprints, falling back on the entries themselves when the hashes differ.
 */
#include "core/library/VolumeFingerprint.h"

#include "core/files/Digest.h"
#include "core/files/FileSystem.h"

#include <algorithm>
#include <iterator>

namespace relinkor::library {

namespace fs = std::filesystem;

std::vector<std::string> topFolderEntries(const fs::path& folder, std::error_code& error) {
    std::vector<files::FolderEntry> listed;
    std::vector<std::string> entries;
    if ((error = files::fileSystem().listEntries(folder, listed))) {
        return entries;
    }
    for (const files::FolderEntry& entry : listed) {
        files::FileInfo seen;
        // The size comes from a second look at the entry. If that fails, or the entry is no
        // regular file any more, its name alone is listed and the listing goes on.
        if (entry.type == files::EntryType::Regular &&
            !files::fileSystem().linkInfo(folder / entry.name, seen) &&
            seen.type == files::EntryType::Regular) {
            entries.push_back(entry.name + '\t' + std::to_string(seen.size));
        } else {
            entries.push_back(entry.name);
        }
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string fingerprintOf(const std::vector<std::string>& entries) {
    if (entries.empty()) {
        return {};
    }
    Sha256 digest;
    for (const std::string& entry : entries) {
        digest.add(reinterpret_cast<const std::uint8_t*>(entry.data()), entry.size());
        // The line break keeps the borders of entries in the hash: without it "ab", "c" and "a",
        // "bc" would hash alike.
        const std::uint8_t end = '\n';
        digest.add(&end, 1);
    }
    return digest.finish().hex();
}

FingerprintMatch compareFingerprints(const std::string& a, const std::vector<std::string>& aEntries,
                                     const std::string& b,
                                     const std::vector<std::string>& bEntries) {
    if (a.empty() || b.empty()) {
        return FingerprintMatch::Unknown;
    }
    if (a == b) {
        return FingerprintMatch::Equal;
    }
    std::vector<std::string> common;
    // Needs both lists in the same byte order, as topFolderEntries sorts them. A file whose size
    // changed counts as a different entry.
    std::set_intersection(aEntries.begin(), aEntries.end(), bEntries.begin(), bEntries.end(),
                          std::back_inserter(common));
    const std::size_t larger = std::max(aEntries.size(), bEntries.size());
    // Multiplies crosswise to stay in whole numbers: of 8 entries, 6 in common give 24 >= 24,
    // which is near, and 5 give 20, which is far.
    return common.size() * kNearShare.of >= larger * kNearShare.common ? FingerprintMatch::Near
                                                                       : FingerprintMatch::Far;
}

} // namespace relinkor::library
