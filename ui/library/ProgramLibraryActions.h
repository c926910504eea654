#pragma once
// LibraryActions over the library's own functions, as the program uses
// them: a folder added as `library add` adds it, a drive folder added to the
// drive folders' list too, the scan as `library scan` runs it (its lock, its
// check after an unclean scan), a root forgotten as `library forget` forgets
// it, and a disk named in the user's volume names. Each call opens the
// library on a connection of its own, so the scan's thread shares none with
// the window.

#include "ui/library/LibraryActions.h"

#include <filesystem>

namespace relinkor::ui {

class ProgramLibraryActions : public LibraryActions {
public:
    /// The library at `libraryFile`, the drive folders' list at `driveList`
    /// and the disks' names at `volumeNames`.
    ProgramLibraryActions(std::filesystem::path libraryFile, std::filesystem::path driveList,
                          std::filesystem::path volumeNames);

    void addRoot(const std::filesystem::path& folder) override;
    void addDriveRoot(LinkCode target, const std::filesystem::path& folder) override;
    void scan(const std::vector<std::int64_t>& roots, const Progress& progress,
              const std::atomic<bool>& cancel) override;
    bool otherScanRuns() override;
    void waitForOtherScan(const std::atomic<bool>& cancel) override;
    void forget(std::int64_t root) override;
    library::VolumeNames diskNames() override;
    void nameVolume(std::int64_t volume, const std::string& name) override;

private:
    std::filesystem::path libraryFile_;
    std::filesystem::path driveList_;
    std::filesystem::path volumeNames_;
};

} // namespace relinkor::ui
