/*
 * Turns stored backup entries into the texts a user chooses among. Each entry's recorded summary
 * is parsed first, and the copy itself is loaded only when that gives nothing; both ways end in
 * describeSummary, so the texts are built alike. A copy that fails to load stays in the result,
 * marked unreadable.
 */
#include "core/backups/BackupListing.h"

#include "core/backups/CopySummary.h"
#include "core/format/Equalizer.h"
#include "core/format/UpsFile.h"
#include "core/view/FieldText.h"
#include "core/view/LinkSummary.h"

#include <exception>

namespace relinkor {

namespace {

/// "400Hz / 5db / 6kHz / -3db": the first memory's four bands.
std::string equalizerText(const EqualizerBytes& bytes) {
    std::string text;
    for (const EqBandInfo& band : equalizerBands()) {
        // The separator goes in front of each band but the first, so no trailing " / " has to be
        // cut off.
        text +=
            (text.empty() ? "" : " / ") + fieldValueText(band.field, bytes[bandIndex(band.band)]);
    }
    return text;
}

void describeSummary(const CopySummary& summary, BackupDescription& description) {
    description.statistics = summary.statistics;
    description.styles = linkSummaryText(summary.statistics.styles);
    description.midis = linkSummaryText(summary.statistics.midis);
    description.equalizer = equalizerText(summary.equalizer);
}

} // namespace

std::vector<BackupDescription> describeBackups(const std::vector<BackupEntry>& entries) {
    std::vector<BackupDescription> descriptions;
    descriptions.reserve(entries.size());
    for (const BackupEntry& entry : entries) {
        BackupDescription description{entry, localTimeText(entry.time), {}, {}, {}, true};
        if (const auto summary = parseCopySummaryField(entry.summary)) {
            describeSummary(*summary, description);
            descriptions.push_back(std::move(description));
            continue;
        }
        try {
            const UpsData data = loadUpsFile(entry.path);
            describeSummary(CopySummary{data.statistics, data.equalizerBytes}, description);
        } catch (const std::exception& error) {
            // The reason takes the place of the style summary, while midis and equalizer stay
            // empty; one bad copy does not stop the others from being described.
            description.styles = error.what();
            description.readable = false;
        }
        descriptions.push_back(std::move(description));
    }
    return descriptions;
}

std::vector<BackupDescription> describeBackups(const BackupStore& store,
                                               const std::filesystem::path& file) {
    // A BackupStoreError from list, as when the backup root cannot be read, passes to the caller.
    return describeBackups(store.list(file));
}

} // namespace relinkor
