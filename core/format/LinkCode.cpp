#include "core/format/LinkCode.h"

#include <algorithm>
#include <cctype>

namespace relinkor {

std::string linkCodeText(LinkCode code) {
    for (const LinkTarget& target : kLinkTargets) {
        if (target.code == code) {
            return std::string(target.caption);
        }
    }
    return "Internal";
}

std::string summaryCodeText(LinkCode code) {
    if (code == link::kMixed) {
        return "Mixed ID's";
    }
    return linkCodeText(code);
}

bool isLinkTarget(LinkCode code) {
    return std::any_of(kLinkTargets.begin(), kLinkTargets.end(),
                       [code](const LinkTarget& target) { return target.code == code; });
}

std::optional<LinkCode> linkTargetByName(std::string_view name) {
    auto sameIgnoringCase = [name](std::string_view candidate) {
        return candidate.size() == name.size() &&
               std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& target : linkTargets()) {
        if (sameIgnoringCase(target.name)) {
            return target.code;
        }
    }
    return std::nullopt;
}

} // namespace relinkor
