/*
 * Lets the drive check run on what the library recorded about the drive roots instead of on the
 * disks. storedListings() makes a folder entry and a FolderRead for each drive root, with its file
 * names or the reason there are none. StoredDriveFiles hands these reads out by path. Requests
 * that need the real files, such as sizes, contents, free space or copying, end in an error.
 */
#include "core/library/StoredListings.h"

#include "core/library/LibraryDatabase.h"
#include "core/library/OnlineVolumes.h"

namespace relinkor::library {
namespace {

// The two definite states are tested before `scanned`, so they hold for a root without a finished
// scan too. A root with an empty state counts as Read once it has a scan time, and as Unreadable
// before that.
FolderRead::State folderState(const std::string& rootState, bool scanned) {
    if (rootState == "missing") {
        return FolderRead::State::Missing;
    }
    if (rootState == "not_folder") {
        return FolderRead::State::NotAFolder;
    }
    if (rootState == "unreadable" || !scanned) {
        return FolderRead::State::Unreadable;
    }
    return FolderRead::State::Read;
}

DriveError notFromAListing(const std::filesystem::path& path) {
    return DriveError(ErrorId::CannotLookUpFile,
                      ErrorArgs{path.string(), {}, "the library keeps only the folder's names"});
}

} // namespace

FolderRead StoredDriveFiles::readFolder(const std::filesystem::path& folder) const {
    const auto found = folders_.find(folder);
    if (found == folders_.end()) {
        return FolderRead{FolderRead::State::Missing, "not a drive root of the library", {}};
    }
    return found->second;
}

std::uint64_t StoredDriveFiles::fileSize(const std::filesystem::path& path) const {
    throw notFromAListing(path);
}

bool StoredDriveFiles::sameContent(const std::filesystem::path& a,
                                   const std::filesystem::path&) const {
    throw notFromAListing(a);
}

DiskSpace StoredDriveFiles::spaceOf(const std::filesystem::path& folder) const {
    throw notFromAListing(folder);
}

// Unlike its neighbours this does not throw: it returns one error for each order, in the same
// sequence, and copies nothing.
std::vector<std::optional<DriveError>>
StoredDriveFiles::copyFiles(const std::vector<CopyOrder>& orders, std::size_t) const {
    std::vector<std::optional<DriveError>> outcomes;
    for (const auto& order : orders) {
        outcomes.emplace_back(notFromAListing(order.target));
    }
    return outcomes;
}

// A second read for the same folder replaces the first.
void StoredDriveFiles::add(const std::filesystem::path& folder, FolderRead read) {
    folders_[folder] = std::move(read);
}

StoredListings storedListings(Database& db, const OnlineVolumes& online) {
    StoredListings listings;
    auto roots = db.prepare(
        "SELECT id, path, target, coalesce(state, ''), last_scan_at IS NOT "
        "NULL, coalesce(error, ''), volume_id FROM root WHERE role = 'drive' ORDER BY id");
    // rel_path = name keeps the files that lie directly in the root: SUB/A.STL has the name A.STL,
    // so it is left out.
    auto files = db.prepare("SELECT name FROM drive_file WHERE root_id = ?1 AND rel_path = name "
                            "AND state != 'missing' ORDER BY name");
    while (roots.step()) {
        const std::filesystem::path folder = roots.bytes(1);
        // The folder is added whatever its state, so an unmounted drive is still known to the
        // check as a drive with a missing folder.
        listings.folders.push_back(DriveFolder{static_cast<LinkCode>(roots.integer(2)), folder});
        FolderRead read;
        read.state = folderState(roots.text(3), roots.integer(4) != 0);
        // This comes before the stored state because that state dates from the last scan: a root
        // recorded as readable is still Missing while its volume is away.
        if (!online.online(roots.integer(6))) {
            read.state = FolderRead::State::Missing;
            read.reason = "its disk is not mounted";
        } else if (read.state != FolderRead::State::Read) {
            // The stored error text is preferred, then the state's name for a scanned root.
            const bool scanned = roots.integer(4) != 0;
            read.reason = !roots.text(5).empty() ? roots.text(5)
                          : scanned              ? roots.text(3)
                                                 : "not scanned yet";
        } else {
            // One statement serves all roots, so it is reset before the next root's id is bound.
            files.reset();
            files.bind(1, roots.integer(0));
            while (files.step()) {
                read.fileNames.push_back(files.bytes(0));
            }
        }
        listings.files.add(folder, std::move(read));
    }
    return listings;
}

} // namespace relinkor::library
