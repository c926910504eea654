/*
 * Keeps the English texts in an array that spaceWordOf() indexes by the enum's value, so the array
 * has to follow SpaceWord's order. Some texts are pieces of a line: the one for the root folder
 * begins with "; " and the one for a disk too small with a space, as they are appended to text
 * before them.
 */
#include "core/words/SpaceWords.h"

#include "core/errors/Translatable.h"

#include <array>

namespace relinkor {

namespace {

// By SpaceWord.
constexpr std::array kSpaceWords{
    RELINKOR_TR_NOOP("relinkor::Collect", "%1 bytes"),
    RELINKOR_TR_NOOP("relinkor::Collect", "The files to copy need %1 in %2, and %3 is free"),
    RELINKOR_TR_NOOP("relinkor::Collect",
                     "; its root folder has %1 free entries of %2 and they take %3"),
    RELINKOR_TR_NOOP("relinkor::Collect",
                     "Plan of disks of %1 holding every file the memories need:"),
    RELINKOR_TR_NOOP("relinkor::Collect",
                     " (more than one disk holds: it cannot play from one disk)"),
};
static_assert(kSpaceWords.size() == kSpaceWordCount, "kSpaceWords has a text a word");

} // namespace

// A value past the table throws std::out_of_range, by at().
const char* spaceWordOf(SpaceWord word) {
    return kSpaceWords.at(static_cast<std::size_t>(word));
}

Counted diskLineCount() {
    return {RELINKOR_TR_NOOP("relinkor::Collect", "disk %1: %2, 1 file, %3"),
            RELINKOR_TR_N_NOOP("relinkor::Collect", "disk %1: %2, %n files, %3")};
}

} // namespace relinkor
