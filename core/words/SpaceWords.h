#pragma once
// The words of the space a copy of the files a drive lacks needs, and of the
// plan of disks that would hold them: the one table of these words. Each is
// marked for the windows' translation in the context kCollectContext.

#include "core/text/Counted.h"

#include <cstddef>

namespace relinkor {

enum class SpaceWord {
    Bytes,       // "%1 bytes": a size below a kilobyte
    Needed,      // the space the files need in a folder, and its free space
    RootEntries, // the free entries of a fixed root folder, and what the files take
    PlanHead,    // the line before the plan of disks, its %1 a disk's size
    TooLarge     // after a disk's line, when one memory's files alone exceed a disk
};

inline constexpr std::size_t kSpaceWordCount = static_cast<std::size_t>(SpaceWord::TooLarge) + 1;

/// The text of `word`, with %1, %2, %3 where its values go.
const char* spaceWordOf(SpaceWord word);

/// A disk's line of the plan: "disk %1: %2, 1 file, %3" / "disk %1: %2, %n
/// files, %3" (the disk's number, its memories, its size).
Counted diskLineCount();

} // namespace relinkor
