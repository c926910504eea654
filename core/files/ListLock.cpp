/*
 * Locks a separate file beside the list rather than the list itself, and turns each way of failing
 * into a null result with its reason in whyNot, which stays untouched on success.
 */
#include "core/files/ListLock.h"

#include "core/files/FileLock.h"
#include "core/files/PrivateFolders.h"

namespace relinkor::files {

namespace fs = std::filesystem;

fs::path listLockFile(const fs::path& list) {
    return list.parent_path() / (list.filename().string() + ".lock");
}

std::unique_ptr<File> lockList(const fs::path& list, std::chrono::milliseconds wait,
                               std::string& whyNot) {
    // The folder comes first, since opening with Create makes the lock file but not the folder it
    // lies in.
    if (const auto error = createPrivateFolders(list.parent_path())) {
        whyNot = "cannot create its folder: " + error.message();
        return nullptr;
    }
    const fs::path lockFile = listLockFile(list);
    std::error_code error;
    auto lock = fileSystem().open(lockFile, OpenMode::Create, error);
    if (!lock) {
        whyNot = "cannot open " + lockFile.filename().string() + ": " + error.message();
        return nullptr;
    }
    switch (lockExclusively(*lock, wait, error)) {
    case LockOutcome::Locked:
    // Without lock support the open file is returned just as if locked, and whyNot does not
    // mention it.
    case LockOutcome::Unsupported:
        return lock;
    case LockOutcome::Busy:
        whyNot = "another program is changing it";
        return nullptr;
    case LockOutcome::Interrupted:
        whyNot = "the program was asked to stop";
        return nullptr;
    case LockOutcome::Failed:
        break;
    }
    whyNot = "cannot lock it: " + error.message();
    return nullptr;
}

} // namespace relinkor::files
