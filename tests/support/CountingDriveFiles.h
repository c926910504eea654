#pragma once
// The system's drive files, counting how often each folder is listed: for
// the tests that a check lists each drive folder once.

#include "core/drives/DriveFiles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace relinkor::testing {

class CountingDriveFiles : public DriveFiles {
public:
    FolderRead readFolder(const std::filesystem::path& folder) const override;
    std::uint64_t fileSize(const std::filesystem::path& path) const override;
    bool sameContent(const std::filesystem::path& a, const std::filesystem::path& b) const override;
    DiskSpace spaceOf(const std::filesystem::path& folder) const override;
    bool staysInside(const std::filesystem::path& folder, const std::string& name) const override;
    std::vector<std::optional<DriveError>> copyFiles(const std::vector<CopyOrder>& orders,
                                                     std::size_t aside) const override;

    /// How often each folder was listed.
    mutable std::map<std::filesystem::path, int> reads;
};

} // namespace relinkor::testing
