/*
 * Turns a look-up of a table's files on one target into a set of records, and throws when the
 * target's folders give no answer. The overload that takes DriveFolders only reads them and passes
 * them on to the other.
 */
#include "core/drives/MissingMemories.h"

#include "core/drives/DriveError.h"

namespace relinkor {

namespace {

[[noreturn]] void refuse(ErrorId id, LinkCode target, std::string reason = {}) {
    throw DriveError(id, ErrorArgs{{}, {}, std::move(reason), {}, {}, target});
}

} // namespace

RecordBits memoriesMissingOn(const PerformanceTable& table, const DriveFolders& folders,
                             LinkCode target, RelinkFiles files, const CheckOptions& options,
                             const DriveFiles& driveFiles) {
    return memoriesMissingOn(table, ReadDriveFolders(folders, driveFiles), target, files, options);
}

RecordBits memoriesMissingOn(const PerformanceTable& table, const ReadDriveFolders& read,
                             LinkCode target, RelinkFiles files, const CheckOptions& options) {
    // All records but no Disk Link Style entries are chosen, so every item's index below is a
    // record index.
    const TargetShortfall shortfall =
        shortfallOn(table, read, target, files, RecordBits().set(), EntryBits(), options);
    if (!shortfall.checked) {
        refuse(ErrorId::NoDriveFolderFor, target);
    }
    RecordBits records;
    for (const CheckedItem& item : shortfall.items) {
        // The state of the folders is known only through the items, so a table with nothing to
        // look up gives an empty set.
        switch (item.result) {
        case CheckResult::FolderEmpty:
            refuse(ErrorId::DriveFoldersEmpty, target);
        case CheckResult::FolderUnreadable:
            refuse(ErrorId::DriveFoldersUnreadable, target, item.reason);
        default:
            records.set(item.reference.index);
        }
    }
    return records;
}

} // namespace relinkor
