#pragma once
// The library the questions' benchmark asks: 10,000 gigs filled directly
// into the database (no scan), as a player's collection looks after years.
// 2,500 sets of 192 memories, each set in two link variants (near-copies:
// the same memories, other links), each variant in two files (copies),
// over 3,000 style names, 2,000 song names and 5,000 performance names.
// Eight gig roots and two drive roots lie on the disk of `folder` (so that
// relinkor-cli finds them mounted too); two gig roots and a drive root lie
// on a disk that is not plugged in. The drives lack some of the names the
// gigs use and hold some that no gig uses.

#include "core/library/LibraryDatabase.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace relinkor::bench {

struct QuestionsLibrary {
    std::filesystem::path file;     // the database
    std::filesystem::path copyGig;  // a gig on disk, with a copy and near-copies on disk
    std::filesystem::path readyGig; // a gig whose drives lack something
    std::int64_t onlineVolume = 0;  // the disk of `folder`
    std::filesystem::path mountPoint;
    std::size_t gigs = 0;
    std::size_t contents = 0;
    std::size_t driveFiles = 0;
};

/// Writes the library into `folder`/relinkor/library.sqlite (its gig and
/// drive roots below `folder`) and returns where things are.
QuestionsLibrary makeQuestionsLibrary(const std::filesystem::path& folder);

/// The style name numbered `n` ("ST0042"), the song ("SG0042").
std::string styleName(int n);
std::string songName(int n);

} // namespace relinkor::bench
