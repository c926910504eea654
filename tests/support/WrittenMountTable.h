#pragma once
// A recording file system whose mount table the test writes: the system's
// files, under a table of mounted file systems of the test's choosing (or
// none, as on a system that keeps no table). With `scriptWatches` set, its
// change watches are scripted ones that mountsChanged() tells of a change of
// the table (the system's watch never sees a table the test wrote).

#include "tests/support/RecordingFileSystem.h"
#include "tests/support/ScriptedWatch.h"

#include <optional>
#include <string>

namespace relinkor::testing {

class WrittenMountTable : public RecordingFileSystem {
public:
    /// The table's text; nothing: the system keeps no table.
    std::optional<std::string> table;

    /// The watches it hands out are scripted (ScriptedWatch).
    bool scriptWatches = false;

    std::error_code mountTable(std::string& text) override;
    std::unique_ptr<files::ChangeWatch> watch(std::error_code& error) override;

    /// Tells every scripted watch handed out that the table changed.
    void mountsChanged() { watches_.mountsChanged(); }

private:
    ScriptedWatches watches_;
};

/// One line of a mount table in the form of /proc/self/mountinfo with
/// `mountPoint` (written as the table writes it) as its mount point, a disk
/// of its own (its own device and source) for each mount point named.
std::string mountTableLine(const std::string& mountPoint);

} // namespace relinkor::testing
