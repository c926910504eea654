#pragma once
// The words of collect's plan: the line of each file by its status, a song's
// name, and why FAT cannot hold a name. The one table of these words; each
// is marked for the windows' translation in the context kCollectContext.

#include "core/drives/Collect.h"
#include "core/drives/FatNames.h"
#include "core/words/Sentence.h"

#include <cstddef>

namespace relinkor {

/// The context of collect's words for their translation.
inline constexpr const char* kCollectContext = "relinkor::Collect";

inline constexpr std::size_t kCollectStatusCount =
    static_cast<std::size_t>(CollectStatus::NotForFat) + 1;
inline constexpr std::size_t kFatNameFaultCount =
    static_cast<std::size_t>(FatNameFault::NotShortName) + 1;

/// The line of a file of `status`. The letters of its parts: 'n' the name
/// (a song's with songNameOf()), 's' the source, 't' the file in DIR, 'S' the
/// sources, 'b' the memories that need it, 'u' the file that could not be
/// read, 'r' the reason, 'l' the links skipped, 'f' why FAT cannot hold it.
Sentence collectLineOf(CollectStatus status);

/// "%1 (song)": the name of a song file.
const char* songNameOf();

/// Why FAT cannot hold a name, its %1 the fault's detail; "" for None.
const char* fatNameFaultOf(FatNameFault fault);

} // namespace relinkor
