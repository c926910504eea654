#include "core/backups/BackupListing.h"

#include "core/view/LinkSummary.h"
#include "core/format/UpsFile.h"

#include <exception>

namespace relinkor {

std::vector<BackupDescription> describeBackups(const BackupStore& store,
                                               const std::filesystem::path& file) {
    std::vector<BackupDescription> descriptions;
    for (const BackupEntry& entry : store.list(file)) {
        BackupDescription description{entry, localTimeText(entry.time), {}, {}, true};
        try {
            const UpsData data = loadUpsFile(entry.path);
            description.styles = linkSummaryText(data.statistics.styles);
            description.midis = linkSummaryText(data.statistics.midis);
        } catch (const std::exception& error) {
            description.styles = error.what();
            description.readable = false;
        }
        descriptions.push_back(std::move(description));
    }
    return descriptions;
}

} // namespace relinkor
