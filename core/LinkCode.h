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

/// Text of a stored link code, for the export: as summaryCodeText, but 250
/// is "Internal" like every other code without a meaning.
std::string linkCodeText(LinkCode code);

/// A target a relink can write: the option name and its code.
struct LinkTarget {
    std::string_view name; // "ID0" ... "ID4", "ZIP", "ID6", "Floppy"
    LinkCode code;
};

/// The eight relink targets, in the order ID0..ID4, ZIP, ID6, Floppy.
const std::array<LinkTarget, 8>& linkTargets();

/// Looks up a target by its name, ignoring letter case.
std::optional<LinkCode> linkTargetByName(std::string_view name);

} // namespace relinkor
