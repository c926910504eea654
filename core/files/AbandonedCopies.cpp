/*
 * Finds and removes temporary copies that replacing a file left in a folder. A copy counts as
 * abandoned when its name has the temporary shape and its file can be locked at once. Listing only
 * reports what was free at that moment, so removal tests the file again.
 */
#include "core/files/AbandonedCopies.h"

#include "core/files/FileSystem.h"
#include "core/files/LockWithoutWaiting.h"
#include "core/files/ReplaceFile.h"

#include <algorithm>
#include <memory>

namespace relinkor::files {

namespace fs = std::filesystem;

namespace {

/// The file at `path` opened and locked when it is a regular file no one
/// holds, else null.
std::unique_ptr<File> lockedIfAbandoned(const fs::path& path) {
    FileInfo named;
    if (fileSystem().linkInfo(path, named) || named.type != EntryType::Regular) {
        return nullptr;
    }
    std::error_code error;
    auto file = fileSystem().open(path, OpenMode::ReadWrite, error); // a write lock needs it
    if (!file || lockWithoutWaiting(*file, error) != LockOutcome::Locked) {
        return nullptr;
    }
    // The path may have been given to another file between the first look and the lock, so the
    // locked file is compared with what the name means now.
    FileInfo opened;
    if (file->info(opened) || fileSystem().linkInfo(path, named) || !opened.sameFileAs(named)) {
        return nullptr;
    }
    return file;
}

} // namespace

bool isReplaceTemporaryName(const std::string& name) {
    return name.size() == kReplaceTemporaryPrefix.size() + kReplaceTemporaryUniqueLength &&
           name.compare(0, kReplaceTemporaryPrefix.size(), kReplaceTemporaryPrefix) == 0;
}

std::vector<std::string> abandonedCopies(const fs::path& folder, std::error_code& error) {
    std::vector<std::string> names;
    // The error tells of the listing alone; a copy that cannot be opened or locked is just left
    // out.
    error = fileSystem().list(folder, names);
    std::vector<std::string> abandoned;
    for (const std::string& name : names) {
        if (isReplaceTemporaryName(name) && lockedIfAbandoned(folder / name)) {
            abandoned.push_back(name);
        }
    }
    std::sort(abandoned.begin(), abandoned.end());
    return abandoned;
}

AbandonedRemoval removeAbandonedCopy(const fs::path& folder, const std::string& name,
                                     std::error_code& error) {
    error.clear();
    if (!isReplaceTemporaryName(name)) {
        return AbandonedRemoval::InUse;
    }
    const fs::path path = folder / name;
    const auto locked = lockedIfAbandoned(path);
    if (!locked) {
        // Also the answer for a missing or unopenable file, with error left clear.
        return AbandonedRemoval::InUse;
    }
    // The handle lives until the return, so the lock covers the removal.
    error = fileSystem().remove(path);
    return error ? AbandonedRemoval::Failed : AbandonedRemoval::Removed;
}

} // namespace relinkor::files
