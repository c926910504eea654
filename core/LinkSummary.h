#pragma once
// The texts of the two summary labels.

#include "core/LinkStatistics.h"

#include <string>

namespace relinkor {

/// "None" when nothing is counted, else "<count> links to <summary code text>".
std::string linkSummaryText(const LinkTally& tally);

/// The breakdown as lines "ZIP (ID5): 10", one a target, joined by '\n';
/// empty when nothing is counted.
std::string linkBreakdownText(const LinkTally& tally);

} // namespace relinkor
