#pragma once
// `library unused [--drive TARGET] [--strict]`: the style and song files in
// the drive roots that no known gig uses, as the drive check matches a
// file: a style file by its name (".STL") and a song file by its name
// without the extension, in any letter case, each only by a gig that links
// it to the root's drive. A gig known only from an earlier scan (its disk
// not mounted) still counts as a user; how many there are is said, and so
// is every root whose picture is partial.

#include "core/format/LinkCode.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor::library {

class Database;
class OnlineVolumes;

struct UnusedDriveFile {
    std::string path; // where it is now, or was
    std::string name; // its file name, as the folder lists it
    LinkCode target = 0;
    bool song = false; // a song file; else a style file
    std::uint64_t size = 0;
    std::string volume;
    bool online = false;
};

/// A root whose picture is partial: why ("offline", "incomplete",
/// "unreadable").
struct RootGap {
    std::string path;
    std::string role; // "gigs" or "drive"
    std::string why;
};

struct UnusedAnswer {
    std::vector<UnusedDriveFile> files; // by path
    std::uint64_t bytes = 0;            // their sizes together
    std::size_t gigsFromEarlierScan = 0;
    std::vector<RootGap> gaps;
};

/// The unused files of every drive root, or of `target`'s only.
UnusedAnswer unusedFiles(Database& db, const OnlineVolumes& online, std::optional<LinkCode> target);

} // namespace relinkor::library
