#pragma once
// The texts of the two summary labels, and what they mean for the style copying.

#include "core/format/LinkStatistics.h"

#include <string>

namespace relinkor {

/// "None" when nothing is counted, else "<count> links to <summary code text>".
std::string linkSummaryText(const LinkTally& tally);

/// The breakdown as lines "ZIP (ID5): 10", one a target, joined by '\n';
/// empty when nothing is counted.
std::string linkBreakdownText(const LinkTally& tally);

/// Why the style copying may not run, for the disabled button's tooltip:
/// "Style copying needs every external style on Floppy (FDD); now: <the
/// styles' summary text>"; empty when it may run.
std::string styleCopyingUnavailableReason(const LinkStatistics& statistics);

} // namespace relinkor
