/*
 * Keeps the English link texts in an array indexed by LinkWord and returns them as they stand,
 * placeholders unfilled.
 */
#include "core/format/LinkWords.h"

#include "core/errors/Translatable.h"

#include <array>

namespace relinkor {

namespace {

// By LinkWord.
constexpr std::array kLinkWords{
    RELINKOR_TR_NOOP("relinkor::Links", "Internal"),
    RELINKOR_TR_NOOP("relinkor::Links", "Mixed ID's"),
    RELINKOR_TR_NOOP("relinkor::Links", "code %1"),
    RELINKOR_TR_NOOP("relinkor::Links", "%1 (no song)"),
    RELINKOR_TR_NOOP("relinkor::Links", "None"),
    RELINKOR_TR_N_NOOP("relinkor::Links", "%n links to %1"),
    RELINKOR_TR_NOOP("relinkor::Links", "%1: %2"),
    RELINKOR_TR_NOOP("relinkor::Links", "Style copying needs every external style on %1; now: %2"),
};
// This checks the number of texts, not their order: swapped entries would still compile, so a new
// text must go at its enumerator's position.
static_assert(kLinkWords.size() == kLinkWordCount, "kLinkWords has a text a LinkWord");

} // namespace

const char* linkWordOf(LinkWord word) {
    return kLinkWords.at(static_cast<std::size_t>(word));
}

} // namespace relinkor
