#include "core/view/LinkSummary.h"

namespace relinkor {

std::string linkSummaryText(const LinkTally& tally) {
    if (tally.count <= 0) {
        return "None";
    }
    return std::to_string(tally.count) + " links to " + summaryCodeText(tally.summaryCode);
}

std::string linkBreakdownText(const LinkTally& tally) {
    std::string text;
    for (const auto& [target, count] : linkBreakdown(tally)) {
        if (!text.empty()) {
            text += '\n';
        }
        text += target + ": " + std::to_string(count);
    }
    return text;
}

std::string styleCopyingUnavailableReason(const LinkStatistics& statistics) {
    if (styleCopyingAvailable(statistics)) {
        return {};
    }
    return "Style copying needs every external style on " + linkCodeText(link::kFloppy) +
           "; now: " + linkSummaryText(statistics.styles);
}

} // namespace relinkor
