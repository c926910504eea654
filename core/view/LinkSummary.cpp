/*
 * Words the link statistics by filling patterns from the link words. The summary text is also a
 * building block: the reason for the disabled style copying ends with it, so both show the same
 * wording.
 */
#include "core/view/LinkSummary.h"

#include "core/format/LinkWords.h"
#include "core/text/FilledIn.h"

namespace relinkor {

namespace {

/// `word` with its %n `count` and its %1, %2, ... `values`.
std::string filled(LinkWord word, const std::vector<std::string>& values, int count = 0) {
    // The count goes in first, while the text is still the bare pattern, so a "%n" inside a value
    // is not taken for the count.
    return filledIn(countFilledIn(linkWordOf(word), static_cast<std::size_t>(count)), values);
}

} // namespace

std::string linkSummaryText(const LinkTally& tally) {
    // This also keeps a negative count from reaching the cast to std::size_t, where it would
    // become huge.
    if (tally.count <= 0) {
        return linkWordOf(LinkWord::NoLinks);
    }
    return filled(LinkWord::LinksTo, {summaryCodeText(tally.summaryCode)}, tally.count);
}

std::string linkBreakdownText(const LinkTally& tally) {
    std::string text;
    for (const auto& [target, count] : linkBreakdown(tally)) {
        // The break goes before every line but the first, so the text does not end in one.
        if (!text.empty()) {
            text += '\n';
        }
        // The count is passed as the value %2 here, not as %n.
        text += filled(LinkWord::BreakdownLine, {target, std::to_string(count)});
    }
    return text;
}

std::string styleCopyingUnavailableReason(const LinkStatistics& statistics) {
    if (styleCopyingAvailable(statistics)) {
        return {};
    }
    return filled(LinkWord::StyleCopying,
                  {linkCodeText(link::kFloppy), linkSummaryText(statistics.styles)});
}

} // namespace relinkor
