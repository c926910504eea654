/*
 * Holds the sentence patterns for Collect and looks them up by status or fault. A pattern travels
 * with its part letters, which CollectText turns into values, so a change to the placeholders in a
 * text calls for the same change to its letters. The patterns are returned unfilled.
 */
#include "core/words/CollectWords.h"

#include "core/errors/Translatable.h"

#include <array>

namespace relinkor {

namespace {

// By CollectStatus.
// clang-format off
constexpr std::array kCollectLines{
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: copy from %2"), "ns"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: already in %2"), "nt"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: conflict: %2 is there with other content; it is kept and nothing is copied over it"), "nt"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: conflict: the drive folders hold copies that differ (%2); neither is copied"), "nS"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: missing: in none of the drive folders (needed by %2)"), "nb"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: not a file name (needed by %2)"), "nb"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: cannot be read: %2: %3"), "nur"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: skipped: only symbolic links that lead out of their drive folders (%2)"), "nl"},
    Sentence{RELINKOR_TR_NOOP("relinkor::Collect", "%1: refused: %2 (needed by %3)"), "nfb"},
};
// clang-format on
static_assert(kCollectLines.size() == kCollectStatusCount, "kCollectLines has a line a status");

// By FatNameFault.
constexpr std::array kFatNameFaults{
    "",
    RELINKOR_TR_NOOP("relinkor::Collect", "FAT cannot hold the character \"%1\" in a name"),
    RELINKOR_TR_NOOP("relinkor::Collect", "FAT cannot hold the control character %1 in a name"),
    RELINKOR_TR_NOOP("relinkor::Collect", "%1 is a device name on FAT"),
    RELINKOR_TR_NOOP("relinkor::Collect", "FAT cannot hold a name that ends in a dot or a space"),
    RELINKOR_TR_NOOP("relinkor::Collect",
                     "the disk takes only 8.3 names: 8 characters, a dot and 3 more"),
};
// This checks the number of texts, not their order: a fault added to the count without a text
// stops the build, but two swapped texts would compile and give the wrong reason.
static_assert(kFatNameFaults.size() == kFatNameFaultCount, "kFatNameFaults has a text a fault");

} // namespace

Sentence collectLineOf(CollectStatus status) {
    // The status is the position in the array, so the lines must follow the order of
    // CollectStatus; at() throws for a value outside it.
    return kCollectLines.at(static_cast<std::size_t>(status));
}

const char* songNameOf() {
    // The result takes the place of the plain name as %1 of a line, so a song "POP1" starts its
    // line with "POP1 (song)".
    return RELINKOR_TR_NOOP("relinkor::Collect", "%1 (song)");
}

const char* fatNameFaultOf(FatNameFault fault) {
    // The first fault value yields the empty text.
    return kFatNameFaults.at(static_cast<std::size_t>(fault));
}

} // namespace relinkor
