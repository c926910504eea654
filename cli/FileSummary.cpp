/*
 * Prints the summary block of a UPS file: its name, the style and midi link summaries, the
 * equalizer, then a count for each link target. The figures come from the statistics already held
 * in UpsData; nothing is read from disk here.
 */
#include "cli/FileSummary.h"

#include "core/format/UpsFile.h"
#include "core/view/LinkSummary.h"
#include "core/view/PrintableText.h"

namespace relinkor::cli {

namespace {

// Bands are joined as "caption value" with ", " between them, in the order of equalizerBands();
// bandIndex finds each band's byte, so that order need not match the bytes'.
std::string equalizerText(const UpsData& data) {
    std::string text;
    for (const EqBandInfo& band : equalizerBands()) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::string(band.caption) + ' ' +
                equalizerByteText(band.band, data.equalizerBytes[bandIndex(band.band)]);
    }
    return text;
}

void printBreakdown(std::ostream& out, const char* kind, const LinkTally& tally) {
    for (const auto& [target, count] : linkBreakdown(tally)) {
        out << kind << " links to " << target << ": " << count << '\n';
    }
}

} // namespace

void printFileSummary(std::ostream& out, const std::filesystem::path& path, const UpsData& data) {
    printFileSummary(out, displayName(path), data);
}

// Takes the name as text, for callers whose name to show is not a path.
void printFileSummary(std::ostream& out, const std::string& fileText, const UpsData& data) {
    out << "File: " << printableText(fileText) << '\n';
    out << "Styles: " << linkSummaryText(data.statistics.styles) << '\n';
    out << "Midi's: " << linkSummaryText(data.statistics.midis) << '\n';
    out << "Equalizer: " << equalizerText(data) << '\n';
    printBreakdown(out, "Style", data.statistics.styles);
    printBreakdown(out, "Midi", data.statistics.midis);
}

} // namespace relinkor::cli
