/*
 * Gives link codes their texts and finds the code for a target name. Stored codes and summary
 * codes share one text function, except for the mixed code, which has a meaning only in a summary.
 * The target table serves both listing and lookup by name.
 */
#include "core/LinkCode.h"

#include <algorithm>
#include <cctype>

namespace relinkor {

std::string linkCodeText(LinkCode code) {
    // Code 5 is left out here because it is the ZIP code, handled next. Anything unmatched, such
    // as 7 or 254, ends as Internal.
    if (code <= 4 || code == 6) {
        return "ID" + std::to_string(code);
    }
    if (code == link::kZip) {
        return "ZIP (ID5)";
    }
    if (code == link::kFloppy) {
        return "Floppy (FDD)";
    }
    return "Internal";
}

std::string summaryCodeText(LinkCode code) {
    // Must come before the shared function, which would call this code Internal.
    if (code == link::kMixed) {
        return "Mixed ID's";
    }
    return linkCodeText(code);
}

const std::array<LinkTarget, 8>& linkTargets() {
    static const std::array<LinkTarget, 8> targets{{{"ID0", 0},
                                                    {"ID1", 1},
                                                    {"ID2", 2},
                                                    {"ID3", 3},
                                                    {"ID4", 4},
                                                    {"ZIP", link::kZip},
                                                    {"ID6", 6},
                                                    {"Floppy", link::kFloppy}}};
    return targets;
}

std::optional<LinkCode> linkTargetByName(std::string_view name) {
    auto sameIgnoringCase = [name](std::string_view candidate) {
        // Equal length is required first: it rules out prefixes and keeps the comparison from
        // reading past the end of name.
        return candidate.size() == name.size() &&
               std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                   // The casts are needed because tolower is undefined for negative char values
                   // other than EOF.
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
