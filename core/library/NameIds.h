#pragma once
// The names of the library's name table that a file name means: the same
// name in any letter case, as the drive check matches a file (found
// through the folded key, confirmed by sameNameIgnoringCase).

#include "core/library/LibraryDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::library {

/// The same lookup for a question that asks it of many names: one
/// statement, prepared once.
class NameLookup {
public:
    explicit NameLookup(Database& db);
    /// The ids of the names equal to `name` in any letter case, in id order.
    std::vector<std::int64_t> idsOf(std::string_view name);

private:
    Statement rows_;
};

/// The ids of the names equal to `name` in any letter case, as a list for
/// SQL's IN ("3, 17"); empty when there is none.
std::string nameIdsOf(Database& db, std::string_view name);

/// `name` without its extension when the extension is `extension` (".STL"),
/// in any letter case.
std::string_view withoutExtension(std::string_view name, std::string_view extension);

} // namespace relinkor::library
