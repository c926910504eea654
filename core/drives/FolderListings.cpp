/*
 * Keeps folder listings by path and hands out copies that share one index, so a listing already
 * handed out stays usable after forget.
 */
#include "core/drives/FolderListings.h"

namespace relinkor {

FolderListings::FolderListings(const DriveFiles& files) : files_(files) {}

FolderListing FolderListings::listing(const std::filesystem::path& folder) {
    const auto kept = kept_.find(folder);
    if (kept != kept_.end()) {
        return kept->second;
    }
    FolderRead read = files_.readFolder(folder);
    FolderListing listing{read.state, std::move(read.reason),
                          std::make_shared<const FolderIndex>(std::move(read.fileNames))};
    // A failed read is kept too, so its state and reason come back until the folder is forgotten.
    kept_.emplace(folder, listing);
    return listing;
}

void FolderListings::forget(const std::filesystem::path& folder) {
    kept_.erase(folder);
}

void FolderListings::forgetAll() {
    kept_.clear();
}

} // namespace relinkor
