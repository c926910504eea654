/*
 * Builds scopes and lists their records; everything() sets each bit as well as its flag, so
 * holdsRecord and the counts need no special case for it.
 */
#include "core/edit/EditScope.h"

namespace relinkor {

EditScope EditScope::everything() {
    return EditScope(true, RecordSet().set(), EntrySet().set());
}

EditScope EditScope::of(const RecordSet& records, const EntrySet& entries) {
    return EditScope(false, records, entries);
}

std::vector<std::size_t> EditScope::recordIndices() const {
    std::vector<std::size_t> indices;
    for (std::size_t r = 0; r < records_.size(); ++r) {
        if (records_.test(r)) {
            indices.push_back(r);
        }
    }
    return indices;
}

} // namespace relinkor
