#pragma once
// The backups of a file as the user chooses among them: when each was made,
// the two link summaries and the first memory's equalizer it holds.

#include "core/backups/BackupStore.h"
#include "core/format/LinkStatistics.h"

#include <string>
#include <vector>

namespace relinkor {

struct BackupDescription {
    BackupEntry entry;
    std::string when;      // local date and time, "2026-12-31 10:21:21"
    std::string styles;    // the style summary ("12 links to ZIP (ID5)"), or why it cannot be read
    std::string midis;     // the midi summary, or "" when the backup cannot be read
    std::string equalizer; // memory A11's, "400Hz / 5db / 6kHz / -3db"; "" when unreadable
    bool readable = true;
    LinkStatistics statistics = {}; // what the summaries are made from, when readable
};

/// Every backup of `file` in `store`, newest first, each loaded by the
/// loader to give its summaries.
std::vector<BackupDescription> describeBackups(const BackupStore& store,
                                               const std::filesystem::path& file);

} // namespace relinkor
