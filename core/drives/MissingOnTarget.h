#pragma once
// What would not play from a target if memories were linked to it: the
// files of the chosen memories and Disk Link Styles looked up in the target's
// drive folders, whatever their links say now. The relink's question ("3
// style files are not in the Floppy (FDD) folders: ..."), the preview's count
// and the selection of the memories whose file a target lacks all rest on it.

#include "core/drives/DriveCheck.h"
#include "core/format/UpsLayout.h"

#include <bitset>
#include <string>
#include <vector>

namespace relinkor {

/// Records (0 to 191) and Disk Link Style entries (0 to 110).
using RecordBits = std::bitset<layout::kRecordCount>;
using EntryBits = std::bitset<layout::kDiskLinkStyleCount>;

/// The files a relink points at a target.
enum class RelinkFiles {
    Styles, // each external style's file and each Disk Link Style's file
    Songs   // each song's file
};

struct TargetShortfall {
    bool checked = false; // the target has drive folders; nothing is looked up otherwise
    /// Every reference of the chosen ones whose file is not found there
    /// (missing, ambiguous, not a file name, or the folders unusable), in
    /// memory order.
    std::vector<CheckedItem> items;
    /// The names of those files, each once, in memory order.
    std::vector<std::string> names;
};

/// The files of the chosen records and entries (every one by default) that
/// are not found in the folders of `target`, as if their links named it.
TargetShortfall shortfallOn(const PerformanceTable& table, const ReadDriveFolders& folders,
                            LinkCode target, RelinkFiles files,
                            const RecordBits& records = RecordBits().set(),
                            const EntryBits& entries = EntryBits().set(),
                            const CheckOptions& options = {});

/// What memories lack on a target.
struct MissingOnTarget {
    RecordBits styles;        // records whose external style's file is not found there
    RecordBits songs;         // records whose song's file is not found there
    EntryBits diskLinkStyles; // entries whose file is not found there
};

/// For the loaded `table` and the drive folders: which records and entries
/// have a file that is not found in the folders of `target` (each folder read
/// once). A record without an external style, or without a song, is in
/// neither set. Throws DriveError (NoDriveFolderFor) when `target` has no
/// folder, since nothing could be said of it.
MissingOnTarget missingOnTarget(const PerformanceTable& table, const DriveFolders& folders,
                                LinkCode target, const CheckOptions& options = {},
                                const DriveFiles& files = systemDriveFiles());

} // namespace relinkor
