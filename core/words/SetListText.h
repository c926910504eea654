#pragma once
// The set list in English: its title, the choice of its rows and the banks'
// headings, made from the set list's facts and the words of
// core/words/SetListWords.

#include "core/setlist/SetList.h"

#include <string>
#include <string_view>

namespace relinkor {

/// "" for All, "(filtered: 'ballad', 14 of 192 memories)",
/// "(filtered: 'ballad', only those that make it mixed, 3 of 192 memories)",
/// "(filtered: only those that make it mixed, 3 of 192 memories)",
/// "(12 selected memories)" ("(1 selected memory)").
std::string setListScopeText(const SetListChoice& choice);

/// "Bank A", "Bank B", "Bank C".
std::string bankHeading(std::size_t bank);

/// The set list of `data` loaded from the file named `fileName`, printed on
/// `printedDate` (as the caller writes dates), in English: setListOf() with
/// its title and its banks' headings. Throws std::out_of_range as setListOf.
SetList buildSetList(const UpsData& data, std::string_view fileName, std::string_view printedDate,
                     const SetListChoice& choice = {});

} // namespace relinkor
