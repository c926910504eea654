/*
 * Finds a link code and a name that no relink target has by asking the target lookups themselves,
 * and throws std::logic_error if either turns out to be taken.
 */
#include "tests/support/NoTarget.h"

#include <stdexcept>

namespace relinkor::testing {

LinkCode codeThatIsNoTarget() {
    for (int code = 0; code < 256; ++code) {
        const auto candidate = static_cast<LinkCode>(code);
        if (!isLinkTarget(candidate) && candidate != link::kMixed &&
            candidate != link::kInternalStyle) {
            return candidate;
        }
    }
    throw std::logic_error("every link code is a target");
}

std::string nameThatIsNoTarget() {
    const std::string name = "ID" + std::to_string(codeThatIsNoTarget());
    // Names are looked up separately from codes, so a free code alone does not prove that its name
    // is free.
    if (linkTargetByName(name)) {
        throw std::logic_error(name + " is a target's name");
    }
    return name;
}

} // namespace relinkor::testing
