#pragma once
// What the links of one load lead to: how many records use an external style
// or a song, and the one code they all share (or "mixed").

#include "core/format/LinkCode.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace relinkor {

/// Count and summary of one kind of link (styles or midis).
struct LinkTally {
    int count = 0;
    LinkCode summaryCode = 0;       // the code all counted records share, or link::kMixed
    std::array<int, 256> perCode{}; // counted records by stored code

    /// Counts one record linked to `code`.
    void add(LinkCode code);
    bool operator==(const LinkTally& other) const;
};

struct LinkStatistics {
    LinkTally styles; // records whose style link is not 254
    LinkTally midis;  // records whose song name does not begin with "?"
    bool operator==(const LinkStatistics& other) const;
};

/// Whether the style copying may run: every counted style is on the floppy
/// (and at least one is counted).
bool styleCopyingAvailable(const LinkStatistics& statistics);

/// One line a target: its link code text and how many records lead there,
/// in code order; codes with the same text are merged.
std::vector<std::pair<std::string, int>> linkBreakdown(const LinkTally& tally);

/// The same lines by code: each the first code of its text, for a front end
/// that writes the text in its own words.
std::vector<std::pair<LinkCode, int>> linkBreakdownByCode(const LinkTally& tally);

} // namespace relinkor
