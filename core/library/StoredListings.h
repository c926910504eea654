#pragma once
// The drive roots as their last scan listed them: the drive folders of the
// library, and a DriveFiles that answers the drive check's one question of
// a folder (its file names) from the stored rows, so that the drive check
// itself, unchanged, runs on what the library knows.

#include "core/drives/DriveFiles.h"
#include "core/drives/DriveFolders.h"

#include <map>

namespace relinkor::library {

class Database;
class OnlineVolumes;

class StoredDriveFiles : public DriveFiles {
public:
    /// The folder's listing as stored; a folder that is no drive root is missing.
    FolderRead readFolder(const std::filesystem::path& folder) const override;
    /// The check never asks these of a listing; each throws DriveError.
    std::uint64_t fileSize(const std::filesystem::path& path) const override;
    bool sameContent(const std::filesystem::path& a, const std::filesystem::path& b) const override;
    DiskSpace spaceOf(const std::filesystem::path& folder) const override;
    bool staysInside(const std::filesystem::path&, const std::string&) const override {
        return true;
    }
    std::vector<std::optional<DriveError>> copyFiles(const std::vector<CopyOrder>& orders,
                                                     std::size_t aside) const override;

    void add(const std::filesystem::path& folder, FolderRead read);

private:
    std::map<std::filesystem::path, FolderRead> folders_;
};

struct StoredListings {
    DriveFolders folders; // the drive roots, in the order they were added
    StoredDriveFiles files;
};

/// The drive roots of `db` with their files: those at the top of each root
/// that its last scan did not find missing. A root whose folder was missing,
/// no folder or unreadable at its last scan is listed so; one never scanned
/// is unreadable, one whose disk is not mounted now (none of `online`) missing,
/// as the check finds it.
StoredListings storedListings(Database& db, const OnlineVolumes& online);

} // namespace relinkor::library
