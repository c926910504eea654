/*
 * Compares tables array by array and recognises the song names that stand for no song.
 */
#include "core/format/PerformanceTable.h"

namespace relinkor {

bool PerformanceTable::operator==(const PerformanceTable& other) const {
    // A member added to the table must join this chain, or tables differing only there would
    // compare equal.
    return performanceNames == other.performanceNames && styleNames == other.styleNames &&
           songNames == other.songNames && styleLinks == other.styleLinks &&
           midiLinks == other.midiLinks && tempos == other.tempos &&
           equalizerBytes == other.equalizerBytes &&
           diskLinkStyleNames == other.diskLinkStyleNames &&
           diskLinkStyleLinks == other.diskLinkStyleLinks;
}

bool songNameMeansNoSong(const std::string& songName) {
    return !songName.empty() && songName.front() == '?';
}

} // namespace relinkor
