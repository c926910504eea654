#pragma once
// What the Library window asks of the library beyond reading it: adding a
// folder, scanning, forgetting, naming a disk. The window only calls this
// interface; the scan's own functions implement it, and the tests script it.
// Each call throws relinkor::Error (or another std::exception) on failure.

#include "core/format/LinkCode.h"
#include "core/library/VolumeNames.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace relinkor::ui {

/// How far a scan has come.
struct ScanProgress {
    std::int64_t files = 0;
    std::int64_t bytes = 0;
    std::string volume;           // the volume being read, as the scan names it
    bool waitingForOther = false; // another scan (relinkor-cli) holds the scan lock
};

class LibraryActions {
public:
    using Progress = std::function<void(const ScanProgress&)>;

    virtual ~LibraryActions() = default;

    /// Adds `folder` as a root of gigs.
    virtual void addRoot(const std::filesystem::path& folder) = 0;
    /// Adds `folder` as a drive folder of `target` (the drive check's list too).
    virtual void addDriveRoot(LinkCode target, const std::filesystem::path& folder) = 0;
    /// Scans the roots `roots` (empty: every root). Runs on a thread of its
    /// own: `progress` is called from it; it returns soon after `cancel`
    /// is set, having marked nothing complete that it did not finish.
    virtual void scan(const std::vector<std::int64_t>& roots, const Progress& progress,
                      const std::atomic<bool>& cancel) = 0;
    /// Whether another scan (relinkor-cli's) holds the scan lock now.
    virtual bool otherScanRuns() = 0;
    /// Returns when no other scan holds the scan lock, or soon after
    /// `cancel` is set. Runs on a thread of its own, as scan() does.
    virtual void waitForOtherScan(const std::atomic<bool>& cancel) = 0;
    /// Forgets the root `root` and everything known under it.
    virtual void forget(std::int64_t root) = 0;
    /// The user's names of disks ("Name this disk...").
    virtual library::VolumeNames diskNames() = 0;
    /// Gives the volume `volume` the user's name `name` (empty: none).
    virtual void nameVolume(std::int64_t volume, const std::string& name) = 0;
};

} // namespace relinkor::ui
