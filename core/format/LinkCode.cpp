/*
 * Turns link codes into text and names back into codes by searching the link target table from its
 * start.
 */
#include "core/format/LinkCode.h"

#include "core/format/LinkWords.h"
#include "core/text/TextMatch.h"

#include <algorithm>

namespace relinkor {

std::string linkCodeText(LinkCode code) {
    for (const LinkTarget& target : kLinkTargets) {
        if (target.code == code) {
            return std::string(target.caption);
        }
    }
    // Any code without a row ends here, so this text does not identify one code; isLinkTarget()
    // tells whether a row exists.
    return linkWordOf(LinkWord::Internal);
}

std::string summaryCodeText(LinkCode code) {
    // linkCodeText() has no case for kMixed, so it is answered before the call.
    if (code == link::kMixed) {
        return linkWordOf(LinkWord::Mixed);
    }
    return linkCodeText(code);
}

bool isLinkTarget(LinkCode code) {
    return std::any_of(kLinkTargets.begin(), kLinkTargets.end(),
                       [code](const LinkTarget& target) { return target.code == code; });
}

// Compares the row's name, not the caption that linkCodeText() returns.
std::optional<LinkCode> linkTargetByName(std::string_view name) {
    for (const auto& target : linkTargets()) {
        if (sameNameIgnoringCase(target.name, name)) {
            return target.code;
        }
    }
    return std::nullopt;
}

} // namespace relinkor
