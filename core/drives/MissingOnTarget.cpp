/*
 * Looks up a table's references in the folders of one target and reports those not found there.
 * shortfallOn does the work for one kind of file: it filters the references, looks each one up and
 * gathers items and names. missingOnTarget runs it once for styles and once for songs and sorts
 * the items into bit sets. Every result but Found counts as missing, an empty or unreadable folder
 * included.
 */
#include "core/drives/MissingOnTarget.h"

#include "core/drives/DriveError.h"

#include <algorithm>
#include <set>

namespace relinkor {

namespace {

bool isChosen(const FileReference& reference, RelinkFiles files, const RecordBits& records,
              const EntryBits& entries) {
    switch (reference.kind) {
    case ItemKind::Style:
        return files == RelinkFiles::Styles && records.test(reference.index);
    case ItemKind::DiskLinkStyle:
        // Disk Link Styles go with the style files but are chosen by their own bits, because their
        // index counts entries, not records.
        return files == RelinkFiles::Styles && entries.test(reference.index);
    case ItemKind::MidiSong:
        return files == RelinkFiles::Songs && records.test(reference.index);
    }
    return false;
}

bool hasFolder(const ReadDriveFolders& folders, LinkCode target) {
    const auto& all = folders.folders();
    return std::any_of(all.begin(), all.end(),
                       [target](const auto& folder) { return folder.drive.target == target; });
}

} // namespace

TargetShortfall shortfallOn(const PerformanceTable& table, const ReadDriveFolders& folders,
                            LinkCode target, RelinkFiles files, const RecordBits& records,
                            const EntryBits& entries, const CheckOptions& options) {
    TargetShortfall shortfall;
    shortfall.checked = hasFolder(folders, target);
    // Nothing is looked up without a folder, and the lists stay empty. A caller must test
    // `checked` before it takes empty lists to mean that no file is missing.
    if (!shortfall.checked) {
        return shortfall;
    }
    std::set<std::string> named;
    for (const FileReference& reference : fileReferences(table)) {
        if (!isChosen(reference, files, records, entries)) {
            continue;
        }
        CheckedItem item = folders.lookUpOn(reference, target, options);
        if (item.result == CheckResult::Found) {
            continue;
        }
        // Two memories that want the same missing "POP1.STL" give two items but one name.
        if (named.insert(reference.name).second) {
            shortfall.names.push_back(reference.name);
        }
        shortfall.items.push_back(std::move(item));
    }
    std::sort(shortfall.names.begin(), shortfall.names.end()); // bytewise, as `LC_ALL=C ls`
    return shortfall;
}

MissingOnTarget missingOnTarget(const PerformanceTable& table, const DriveFolders& folders,
                                LinkCode target, const CheckOptions& options,
                                const DriveFiles& files) {
    const ReadDriveFolders read(folders, files);
    // Tested once before the loop, which therefore need not look at `checked`.
    if (!hasFolder(read, target)) {
        throw DriveError(ErrorId::NoDriveFolderFor, ErrorArgs{{}, {}, {}, {}, {}, target});
    }
    MissingOnTarget missing;
    for (const RelinkFiles kind : {RelinkFiles::Styles, RelinkFiles::Songs}) {
        // The loop binds to a member of the returned temporary, which keeps the whole result alive
        // until the loop ends.
        for (const CheckedItem& item :
             shortfallOn(table, read, target, kind, RecordBits().set(), EntryBits().set(), options)
                 .items) {
            const std::size_t index = item.reference.index;
            // The pass for styles yields memory styles and Disk Link Styles alike, so the item's
            // own kind picks the bit set.
            switch (item.reference.kind) {
            case ItemKind::Style:
                missing.styles.set(index);
                break;
            case ItemKind::MidiSong:
                missing.songs.set(index);
                break;
            case ItemKind::DiskLinkStyle:
                missing.diskLinkStyles.set(index);
                break;
            }
        }
    }
    return missing;
}

} // namespace relinkor
