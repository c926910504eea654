#pragma once
// The memories whose file a target's drive folders lack, as a selective edit
// chooses them (--only-missing-on): looked up in the target's folders
// whatever the memories' links say now. A target whose folders are missing,
// unreadable or empty (a disk not inserted) says nothing of what is missing,
// so it chooses no memory: it is refused.

#include "core/drives/DriveCheck.h"
#include "core/drives/MissingOnTarget.h"

namespace relinkor {

/// The records of `table` whose external style's file (Styles) or song's
/// file (Songs) is not found in the folders of `target`: missing, ambiguous
/// or not a file name. A record without an external style, or without a
/// song, has nothing to miss. Throws DriveError: NoDriveFolderFor when
/// `target` has no folder, DriveFoldersUnreadable or DriveFoldersEmpty when
/// none of its folders can be looked in.
RecordBits memoriesMissingOn(const PerformanceTable& table, const DriveFolders& folders,
                             LinkCode target, RelinkFiles files, const CheckOptions& options = {},
                             const DriveFiles& driveFiles = systemDriveFiles());
/// The same in folders read before, which many look-ups may share.
RecordBits memoriesMissingOn(const PerformanceTable& table, const ReadDriveFolders& folders,
                             LinkCode target, RelinkFiles files, const CheckOptions& options = {});

} // namespace relinkor
