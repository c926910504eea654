#pragma once
// The backups of a file as the user chooses among them: when each was made,
// the two link summaries and the first memory's equalizer it holds, as the
// index recorded them when the copy was saved (a copy saved without them is
// read).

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

/// The listed backups `entries`, in their order, each with its summaries:
/// those the index recorded, or those of the copy as it is read now.
std::vector<BackupDescription> describeBackups(const std::vector<BackupEntry>& entries);

/// Every backup of `file` in `store`, newest first, described as above.
std::vector<BackupDescription> describeBackups(const BackupStore& store,
                                               const std::filesystem::path& file);

} // namespace relinkor
