#include "core/backups/BackupListing.h"

#include "core/format/Equalizer.h"
#include "core/format/UpsFile.h"
#include "core/view/FieldText.h"
#include "core/view/LinkSummary.h"

#include <exception>

namespace relinkor {

namespace {

/// "400Hz / 5db / 6kHz / -3db": the first memory's four bands.
std::string equalizerText(const UpsData& data) {
    std::string text;
    for (const EqBandInfo& band : equalizerBands()) {
        text += (text.empty() ? "" : " / ") +
                fieldValueText(band.field, data.equalizerBytes[bandIndex(band.band)]);
    }
    return text;
}

} // namespace

std::vector<BackupDescription> describeBackups(const BackupStore& store,
                                               const std::filesystem::path& file) {
    std::vector<BackupDescription> descriptions;
    for (const BackupEntry& entry : store.list(file)) {
        BackupDescription description{entry, localTimeText(entry.time), {}, {}, {}, true};
        try {
            const UpsData data = loadUpsFile(entry.path);
            description.statistics = data.statistics;
            description.styles = linkSummaryText(data.statistics.styles);
            description.midis = linkSummaryText(data.statistics.midis);
            description.equalizer = equalizerText(data);
        } catch (const std::exception& error) {
            description.styles = error.what();
            description.readable = false;
        }
        descriptions.push_back(std::move(description));
    }
    return descriptions;
}

} // namespace relinkor
