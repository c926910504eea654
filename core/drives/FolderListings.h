#pragma once
// The listings of drive folders, each folder read at its first asking and
// kept for every check after it: a command that checks many UPS files, or a
// window that checks again, reads a folder once until it is told (forget)
// that the folder may have changed.

#include "core/drives/DriveFiles.h"
#include "core/drives/FolderIndex.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace relinkor {

/// One folder as it was read: whether it could be, and its files indexed.
struct FolderListing {
    FolderRead::State state = FolderRead::State::Read;
    std::string reason;                       // why it could not be read; empty when read
    std::shared_ptr<const FolderIndex> index; // never null
};

class FolderListings {
public:
    explicit FolderListings(const DriveFiles& files = systemDriveFiles());

    /// The listing of `folder`: the one kept, else read now and kept.
    FolderListing listing(const std::filesystem::path& folder);
    /// Reads `folder` again at its next asking.
    void forget(const std::filesystem::path& folder);
    /// Reads every folder again at its next asking.
    void forgetAll();

private:
    const DriveFiles& files_;
    std::map<std::filesystem::path, FolderListing> kept_;
};

} // namespace relinkor
