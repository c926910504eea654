/*
 * Keeps the set list's English texts in an array that setListTextOf() indexes by the enum's value,
 * so the array has to follow the enum's order.
 */
#include "core/words/SetListWords.h"

#include "core/errors/Translatable.h"

#include <array>

namespace relinkor {

namespace {

// By SetListText.
constexpr std::array kSetListTexts{
    RELINKOR_TR_NOOP("relinkor::SetList", "%1 \u2014 printed %2"),
    RELINKOR_TR_NOOP("relinkor::SetList", "Bank %1"),
    RELINKOR_TR_NOOP("relinkor::SetList", "(filtered: %1, %2 of %3 memories)"),
    RELINKOR_TR_NOOP("relinkor::SetList", "only those that make it mixed"),
};
// Compares the counts only: two texts in the wrong order still compile.
static_assert(kSetListTexts.size() == kSetListTextCount, "kSetListTexts has a text a SetListText");

} // namespace

// A value past the table throws std::out_of_range, by at().
const char* setListTextOf(SetListText text) {
    return kSetListTexts.at(static_cast<std::size_t>(text));
}

Counted selectedMemoriesCount() {
    return {RELINKOR_TR_NOOP("relinkor::SetList", "(1 selected memory)"),
            RELINKOR_TR_N_NOOP("relinkor::SetList", "(%n selected memories)")};
}

} // namespace relinkor
