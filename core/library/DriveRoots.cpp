/*
 * Passes each drive folder to addRoot as a drive root and counts those it reports as newly added.
 */
#include "core/library/DriveRoots.h"

#include "core/library/LibraryRoots.h"

namespace relinkor::library {

int syncDriveRoots(Database& db, const DriveFolders& folders, std::int64_t now) {
    int added = 0;
    for (const DriveFolder& folder : folders) {
        added += addRoot(db, folder.folder, RootRole::Drive, folder.target, now) ? 1 : 0;
    }
    return added;
}

} // namespace relinkor::library
