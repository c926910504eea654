#pragma once
// Link codes: where a style or song is loaded from, and their texts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace relinkor {

using LinkCode = std::uint8_t;

namespace link {
inline constexpr LinkCode kZip = 5;
inline constexpr LinkCode kMixed = 250; // summary code only, never stored
inline constexpr LinkCode kInternalStyle = 254;
inline constexpr LinkCode kFloppy = 255;
} // namespace link

/// Text of a summary code, for the summary labels ("ID3", "ZIP (ID5)",
/// "Mixed ID's", "Floppy (FDD)", "Internal").
std::string summaryCodeText(LinkCode code);

/// Text of a stored link code, for the export: a target's caption, and
/// "Internal" for every other code (250 included).
std::string linkCodeText(LinkCode code);

/// A target a relink can write.
struct LinkTarget {
    std::string_view name;    // the command line's name for it, in any letter case
    LinkCode code;            // the byte a relink writes
    std::string_view caption; // the window's option caption
    std::string_view option;  // the control name of the window's option
};

/// Every relink target, in the order the command line lists them. The window's
/// option group, the command line's values and the edits' check of a code
/// all read this table, and nothing else names the targets.
inline constexpr std::array kLinkTargets{
    LinkTarget{"ID0", 0, "ID0", "ID0"},
    LinkTarget{"ID1", 1, "ID1", "ID1"},
    LinkTarget{"ID2", 2, "ID2", "ID2"},
    LinkTarget{"ID3", 3, "ID3", "ID3"},
    LinkTarget{"ID4", 4, "ID4", "ID4"},
    LinkTarget{"ZIP", link::kZip, "ZIP (ID5)", "ZIP"},
    LinkTarget{"ID6", 6, "ID6", "ID6"},
    LinkTarget{"Floppy", link::kFloppy, "Floppy (FDD)", "Floppy"},
};

/// The relink targets (kLinkTargets).
constexpr const auto& linkTargets() {
    return kLinkTargets;
}

/// Whether a relink may write `code`: it is one of the targets.
bool isLinkTarget(LinkCode code);

/// Looks up a target by its name, ignoring letter case.
std::optional<LinkCode> linkTargetByName(std::string_view name);

} // namespace relinkor
