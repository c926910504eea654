#pragma once
// A recording file system whose mount table the test writes: the system's
// files, under a table of mounted file systems of the test's choosing (or
// none, as on a system that keeps no table).

#include "tests/support/RecordingFileSystem.h"

#include <optional>
#include <string>

namespace relinkor::testing {

class WrittenMountTable : public RecordingFileSystem {
public:
    /// The table's text; nothing: the system keeps no table.
    std::optional<std::string> table;

    std::error_code mountTable(std::string& text) override;
};

/// One line of a mount table in the form of /proc/self/mountinfo with
/// `mountPoint` (written as the table writes it) as its mount point, a disk
/// of its own (its own device and source) for each mount point named.
std::string mountTableLine(const std::string& mountPoint);

} // namespace relinkor::testing
