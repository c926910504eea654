#pragma once
// The set list's words: its title, the choice of its rows and the banks'
// headings. The one table of these words; each is marked for the windows'
// translation in the context kSetListContext.

#include "core/text/Counted.h"

#include <cstddef>

namespace relinkor {

/// The context of the set list's words for their translation.
inline constexpr const char* kSetListContext = "relinkor::SetList";

/// The texts of a set list, each with its %1, %2, ...
enum class SetListText {
    Title,          // "%1 — printed %2": the file's name, the date
    Bank,           // "Bank %1": the bank's letter
    Filtered,       // "(filtered: %1, %2 of %3 memories)": what the filter keeps, the counts
    OnlyMakesMixed, // what a filter keeps that keeps the memories that make a summary mixed
};
inline constexpr std::size_t kSetListTextCount =
    static_cast<std::size_t>(SetListText::OnlyMakesMixed) + 1;

const char* setListTextOf(SetListText text);

/// "(1 selected memory)" / "(%n selected memories)".
Counted selectedMemoriesCount();

} // namespace relinkor
