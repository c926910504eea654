/*
 * Counts link codes one record at a time and turns the counts into merged lines for display.
 * LinkTally::add keeps the total, the count per code and the summary code in step, so the style
 * copying check needs no second pass. linkBreakdown only puts texts to the lines of
 * linkBreakdownByCode, so both agree in order and counts.
 */
#include "core/format/LinkStatistics.h"

namespace relinkor {

void LinkTally::add(LinkCode code) {
    ++count;
    ++perCode[code];
    // The first record must set the summary, as its initial 0 is also a real code. Codes 3, 3, 5
    // give 3, 3, 250, and 250 then stays.
    if (count == 1) {
        summaryCode = code;
    } else if (summaryCode != link::kMixed && code != summaryCode) {
        summaryCode = link::kMixed;
    }
}

bool LinkTally::operator==(const LinkTally& other) const {
    return count == other.count && summaryCode == other.summaryCode && perCode == other.perCode;
}

bool LinkStatistics::operator==(const LinkStatistics& other) const {
    return styles == other.styles && midis == other.midis;
}

bool styleCopyingAvailable(const LinkStatistics& statistics) {
    return statistics.styles.count > 0 && statistics.styles.summaryCode == link::kFloppy;
}

std::vector<std::pair<LinkCode, int>> linkBreakdownByCode(const LinkTally& tally) {
    std::vector<std::pair<LinkCode, int>> lines;
    for (int code = 0; code < 256; ++code) {
        const int n = tally.perCode[static_cast<std::size_t>(code)];
        if (n == 0) {
            continue;
        }
        const std::string text = linkCodeText(static_cast<LinkCode>(code));
        bool merged = false;
        for (auto& line : lines) {
            if (linkCodeText(line.first) == text) {
                line.second += n;
                merged = true;
            }
        }
        if (!merged) {
            lines.emplace_back(static_cast<LinkCode>(code), n);
        }
    }
    return lines;
}

std::vector<std::pair<std::string, int>> linkBreakdown(const LinkTally& tally) {
    std::vector<std::pair<std::string, int>> lines;
    for (const auto& [code, count] : linkBreakdownByCode(tally)) {
        lines.emplace_back(linkCodeText(code), count);
    }
    return lines;
}

} // namespace relinkor
