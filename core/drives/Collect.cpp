/*
 * Works out which style and song files the memories of a table need, looks them up in DIR and the
 * drive folders, and copies the lacking ones into DIR. planCollect does the looking up and returns
 * a plan with one status per file, the space the copies take and a layout over disks. runCollect
 * then acts on that plan, so the plan comes first and its space figures must still hold. It looks
 * at the names in DIR again just before copying. A plan that does not fit is refused with
 * DriveError, while the failure of a single file becomes a message and the rest goes on.
 */
#include "core/drives/Collect.h"

#include "core/drives/DriveError.h"
#include "core/files/AbandonedCopies.h"
#include "core/files/FileSystem.h"
#include "core/files/ReplaceFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

/// The most copies that wait written aside at once, each with a file open.
constexpr std::size_t kMostCopiesAside = 256;

std::string quoted(const fs::path& path) {
    return "\"" + path.u8string() + "\"";
}

/// What names a folder, for telling two names of one folder apart: the
/// folder itself (device and inode), or its path where it cannot be looked up.
struct FolderKey {
    files::FileInfo info;
    fs::path path;
    bool operator==(const FolderKey& other) const {
        return info.sameFileAs(other.info) ||
               (info.type == files::EntryType::Missing && path == other.path);
    }
};

FolderKey keyOf(const fs::path& folder) {
    // Normalizing makes "/mnt/./zip" and "/mnt/zip" one path, which matters where the path is all
    // there is to compare.
    FolderKey key{{}, folder.lexically_normal()};
    if (files::fileSystem().info(folder, key.info)) {
        key.info = files::FileInfo{};
    }
    return key;
}

bool wanted(const FileReference& reference, const CollectRequest& request) {
    // Any kind but a song goes by `styles`, so Disk Link Styles are switched together with the
    // styles.
    return reference.kind == ItemKind::MidiSong ? request.songs : request.styles;
}

/// The drive folders to take files from: every readable one but DIR, once.
std::vector<const ReadDriveFolders::Folder*> sourceFolders(const ReadDriveFolders& read,
                                                           const fs::path& into) {
    std::vector<const ReadDriveFolders::Folder*> sources;
    // DIR counts as seen from the start, so a drive folder that is DIR itself does not become a
    // source and its files are not offered as copies of themselves.
    std::vector<FolderKey> seen{keyOf(into)};
    for (const auto& folder : read.folders()) {
        const FolderKey key = keyOf(folder.drive.folder);
        if (folder.state == FolderRead::State::Read &&
            std::find(seen.begin(), seen.end(), key) == seen.end()) {
            seen.push_back(key);
            sources.push_back(&folder);
        }
    }
    return sources;
}

bool allSame(const fs::path& first, const std::vector<fs::path>& others, const DriveFiles& files) {
    // Comparing with `first` alone is enough, since equality of content carries over from file to
    // file. An empty list gives true, which settleReading relies on for a file that only DIR
    // holds.
    return std::all_of(others.begin(), others.end(), [&](const fs::path& other) {
        return other == first || files.sameContent(first, other);
    });
}

/// Settles one needed file against DIR and the sources, reading them.
void settleReading(CollectFile& file, const FolderIndex& target, const fs::path& into,
                   const FileReference& reference, const CheckOptions& options,
                   const DriveFiles& files) {
    // DIR is asked first: a match there settles the file as AlreadyThere or ConflictInTarget, so a
    // name DIR already answers to does not become ToCopy.
    const NameMatch there = matchReference(target, reference, options);
    if (!there.places.empty()) {
        const std::string& name = target.fileNames()[there.places.front()];
        file.inTarget = into / fs::path(name);
        file.destinationName = name;
        file.size = files.fileSize(file.inTarget);
        // More than one match in DIR is a conflict even when their contents agree. One match with
        // no sources at all is AlreadyThere, as there is nothing to differ from.
        const bool same = there.places.size() == 1 && allSame(file.inTarget, file.sources, files);
        file.status = same ? CollectStatus::AlreadyThere : CollectStatus::ConflictInTarget;
        return;
    }
    if (file.sources.empty()) {
        file.status =
            file.skippedLinks.empty() ? CollectStatus::NotFound : CollectStatus::LinksOutside;
        return;
    }
    // The sources may still differ at this point, so the largest size is kept: with copies of 300
    // and 500 bytes, the plan of disks counts 500. For a file that becomes ToCopy all sizes are
    // equal.
    for (const fs::path& source : file.sources) {
        file.size = std::max(file.size, files.fileSize(source));
    }
    if (!allSame(file.sources.front(), file.sources, files)) {
        file.status = CollectStatus::ConflictingSources;
        return;
    }
    file.status = CollectStatus::ToCopy;
    file.source = file.sources.front();
    // A song is referred to by a bare name such as "POP1", so the copy takes the full file name of
    // its source. A style's reference is the file name already.
    file.destinationName =
        reference.kind == ItemKind::MidiSong ? file.source.filename().u8string() : reference.name;
}

/// settleReading, with a file that cannot be read making it Unreadable.
void settle(CollectFile& file, const FolderIndex& target, const fs::path& into,
            const FileReference& reference, const CheckOptions& options, const DriveFiles& files) {
    try {
        settleReading(file, target, into, reference, options, files);
    } catch (const DriveError& error) {
        // One unreadable copy decides the whole entry, even if others could be read. What
        // settleReading set before the failure, such as `size`, stays.
        file.status = CollectStatus::Unreadable;
        file.unreadable = fs::u8path(error.args().file);
        file.reason = error.args().reason;
        file.source.clear();
    }
}

/// Refuses a file to copy whose name the disk of `space` cannot hold.
void refuseForFat(CollectFile& file, const DiskSpace& space, LinkCode target) {
    if (file.status != CollectStatus::ToCopy || space.fat == FatKind::NotFat) {
        return;
    }
    // Short names are asked for on an Msdos disk, and also whenever the target is the floppy,
    // whatever kind of FAT DIR is on.
    const bool shortNames = space.fat == FatKind::Msdos || target == link::kFloppy;
    file.fatName = checkFatName(file.destinationName, shortNames);
    if (file.fatName.fault != FatNameFault::None) {
        // Leaving ToCopy here keeps the file out of bytesNeeded and entriesNeeded, which are
        // summed later, and out of runCollect. `destinationName` stays, so that the refused name
        // can be shown.
        file.status = CollectStatus::NotForFat;
        file.source.clear();
    }
}

/// Counts the unfinished copies in DIR as the free space and root entries
/// they give back once removed.
void reclaimAbandoned(DiskSpace& space, const fs::path& into,
                      const std::vector<std::string>& abandoned, const DriveFiles& files) {
    for (const std::string& name : abandoned) {
        try {
            // Rounded to blocks like the sizes in bytesNeeded, so that both sides of the later
            // comparison count alike.
            space.freeBytes += roundUpToBlocks(files.fileSize(into / name), space.blockSize);
        } catch (const DriveError&) {
            continue; // gone already: nothing to count
        }
        if (space.rootEntries) {
            // The count is unsigned, so no more than is there is taken off: 2 entries taken less a
            // name of 3 gives 0 instead of wrapping round.
            space.rootEntriesTaken -= std::min(space.rootEntriesTaken, fatEntriesOf(name));
        }
    }
}

/// How many copies may wait written aside for their renames at once: each
/// holds a file open, and on a FAT disk's fixed root folder each takes root
/// entries beside those the copies' own names take.
std::size_t copiesAside(const CollectPlan& plan) {
    if (!plan.space.rootEntries) {
        return kMostCopiesAside;
    }
    // The entries for the final names are set apart first, and only what remains may hold
    // temporary names. With 224 root entries, 150 taken and 50 needed, 24 are spare; if a
    // temporary name takes 3, 8 copies can wait at once.
    const std::size_t taken = plan.space.rootEntriesTaken + plan.entriesNeeded;
    const std::size_t spare = *plan.space.rootEntries - std::min(*plan.space.rootEntries, taken);
    const std::size_t aside = spare / fatEntriesOf(std::string(kReplaceTemporaryPrefix) +
                                                   std::string(kReplaceTemporaryUniqueLength, 'x'));
    // At least one copy must be under way or nothing would be copied, so a full root still gives
    // 1.
    return std::clamp<std::size_t>(aside, 1, kMostCopiesAside);
}

std::string fileKey(const FileReference& reference) {
    // The prefix keeps a song and a style of the same name apart. Styles and Disk Link Styles
    // share "style:", so a file both need is looked up and copied once.
    return (reference.kind == ItemKind::MidiSong ? "song:" : "style:") + reference.name;
}

// Turns the references into units for planDisks, one for each run of neighbouring references with
// the same label. `byKey` holds positions in `files`, so `files` must still be in the order it was
// filled in.
std::vector<PlanUnit> planUnits(const std::vector<FileReference>& references,
                                const std::vector<CollectFile>& files,
                                const std::map<std::string, std::size_t>& byKey) {
    std::vector<PlanUnit> units;
    std::string lastLabel;
    for (const FileReference& reference : references) {
        const auto found = byKey.find(fileKey(reference));
        if (found == byKey.end()) {
            // The reference was not asked for in the request, so planCollect made no entry for it.
            continue;
        }
        const CollectFile& file = files[found->second];
        // These have no file that could be put on a disk. Conflicting, unreadable and FAT-refused
        // files stay in, as the memory needs them all the same.
        if (file.status == CollectStatus::NotFound || file.status == CollectStatus::NotAFileName ||
            file.status == CollectStatus::LinksOutside) {
            continue;
        }
        const std::string label = referenceLabel(reference);
        if (units.empty() || label != lastLabel) {
            units.push_back(PlanUnit{label, reference.kind == ItemKind::DiskLinkStyle, {}});
            lastLabel = label;
        }
        // `destinationName` is still empty for ConflictingSources, for one, and the referenced
        // name stands in.
        units.back().files.push_back(PlanUnit::File{
            file.destinationName.empty() ? file.name : file.destinationName, file.size});
    }
    return units;
}

} // namespace

CollectPlan planCollect(const PerformanceTable& table, const DriveFolders& folders,
                        const CollectRequest& request, const DriveFiles& files) {
    CollectPlan plan;
    plan.request = request;
    const FolderRead intoRead = files.readFolder(request.into);
    if (intoRead.state != FolderRead::State::Read) {
        throw DriveError(ErrorId::CannotCollectInto,
                         ErrorArgs{request.into.u8string(), {}, intoRead.reason});
    }
    const FolderIndex target(intoRead.fileNames);
    plan.space = files.spaceOf(request.into);
    std::error_code listError;
    plan.abandonedCopies = files::abandonedCopies(request.into, listError);
    // Has to come before `fits` is worked out, and holds good only because runCollect removes
    // these copies before it writes any.
    reclaimAbandoned(plan.space, request.into, plan.abandonedCopies, files);
    const ReadDriveFolders read(folders, files);
    const auto sources = sourceFolders(read, request.into);
    const std::vector<FileReference> references = fileReferences(table);

    std::map<std::string, std::size_t> byKey;
    for (const FileReference& reference : references) {
        if (!wanted(reference, request)) {
            continue;
        }
        const std::string key = fileKey(reference);
        // The position stored is the one the new entry gets from the push_back below. For a name
        // met before, emplace changes nothing and `at` points to the first entry, so folders and
        // contents are not gone through again.
        auto [at, isNew] = byKey.emplace(key, plan.files.size());
        if (isNew) {
            CollectFile file;
            file.kind = reference.kind;
            file.name = reference.name;
            if (!reference.plainName) {
                file.status = CollectStatus::NotAFileName;
            } else {
                for (const auto* folder : sources) {
                    const fs::path& from = folder->drive.folder;
                    const std::vector<std::string>& names = folder->index->fileNames();
                    for (const std::size_t place :
                         matchReference(*folder->index, reference, request.options).places) {
                        const std::string& name = names[place];
                        (files.staysInside(from, name) ? file.sources : file.skippedLinks)
                            .push_back(from / fs::path(name));
                    }
                }
                // Settling needs the complete list of sources, and the FAT check needs the status
                // and destination name that settling gives.
                settle(file, target, request.into, reference, request.options, files);
                refuseForFat(file, plan.space, request.target);
            }
            plan.files.push_back(std::move(file));
        }
        plan.files[at->second].neededBy.push_back(referenceLabel(reference));
    }

    for (const CollectFile& file : plan.files) {
        if (file.status == CollectStatus::ToCopy) {
            plan.bytesNeeded += roundUpToBlocks(file.size, plan.space.blockSize);
            plan.entriesNeeded += fatEntriesOf(file.destinationName);
        }
    }
    // Root entries count only where the disk has a fixed number of them. Filling the space or the
    // root exactly still fits.
    plan.fits = plan.bytesNeeded <= plan.space.freeBytes &&
                (!plan.space.rootEntries ||
                 plan.space.rootEntriesTaken + plan.entriesNeeded <= *plan.space.rootEntries);
    // Must run before the sort below, which moves the entries away from the positions in `byKey`.
    // The capacity is the disk's total and not its free space, as the layout is for empty disks.
    plan.disks = planDisks(
        planUnits(references, plan.files, byKey),
        DiskCapacity{plan.space.totalBytes, plan.space.blockSize, plan.space.rootEntries});
    // Listed by name, bytewise, as `LC_ALL=C ls` lists a folder.
    std::stable_sort(plan.files.begin(), plan.files.end(),
                     [](const CollectFile& a, const CollectFile& b) { return a.name < b.name; });
    return plan;
}

CollectOutcome runCollect(const CollectPlan& plan, const DriveFiles& files) {
    if (!plan.fits) {
        throw DriveError(ErrorId::FilesDoNotFit,
                         ErrorArgs{"\"" + plan.request.into.u8string() + "\"", {}, {}});
    }
    CollectOutcome outcome;
    // Goes before the copying because the plan already counts this space as free. A copy in use is
    // passed over without a message, and a failed removal is reported but does not stop the
    // collect.
    for (const std::string& name : plan.abandonedCopies) {
        std::error_code error;
        switch (files::removeAbandonedCopy(plan.request.into, name, error)) {
        case files::AbandonedRemoval::Removed:
            outcome.removed.push_back(name);
            break;
        case files::AbandonedRemoval::Failed:
            outcome.failures.push_back(
                name + ": the unfinished copy could not be removed: " + error.message());
            break;
        case files::AbandonedRemoval::InUse:
            break;
        }
    }
    // Each file to copy, in turn, with why it is not copied once that is known.
    std::vector<std::pair<const CollectFile*, std::optional<std::string>>> copies;
    std::vector<CopyOrder> orders;
    std::vector<std::size_t> ordered; // the copy of each order
    for (const CollectFile& file : plan.files) {
        if (file.status != CollectStatus::ToCopy) {
            continue;
        }
        const fs::path destination = plan.request.into / fs::path(file.destinationName);
        copies.emplace_back(&file, std::nullopt);
        files::FileInfo there;
        // The plan may be out of date by now. A lookup that fails is treated like a name that is
        // taken, so nothing is written where the state of the destination is unknown.
        if (files::fileSystem().linkInfo(destination, there) ||
            there.type != files::EntryType::Missing) {
            copies.back().second = "a file of that name appeared in " + quoted(plan.request.into) +
                                   " meanwhile; it is kept";
            continue;
        }
        orders.push_back(
            CopyOrder{file.source.parent_path(), file.source.filename().u8string(), destination});
        // `orders` lacks the refused files, so its positions drift from those of `copies`. If the
        // second of three files is refused, `ordered` is {0, 2} and order 1 belongs to copy 2.
        ordered.push_back(copies.size() - 1);
    }
    // The results are read by position: entry `at` tells about order `at`, and an empty one means
    // that the copy was made.
    const auto made = files.copyFiles(orders, copiesAside(plan));
    for (std::size_t at = 0; at < made.size(); ++at) {
        if (made[at]) {
            copies[ordered[at]].second = made[at]->what();
        }
    }
    // Reporting waits until here so that refused and failed files appear in the plan's order, by
    // name.
    for (const auto& [file, failure] : copies) {
        if (failure) {
            outcome.failures.push_back(file->destinationName + ": " + *failure);
        } else {
            outcome.copied.push_back(file->destinationName);
        }
    }
    // With nothing copied there are no new names to flush. A failed flush adds a message, and the
    // names stay in `copied`.
    if (!outcome.copied.empty()) {
        try {
            files.flushCopies(plan.request.into);
        } catch (const DriveError& error) {
            outcome.failures.push_back(error.what());
        }
    }
    return outcome;
}

bool collectComplete(const CollectPlan& plan) {
    // A file still to copy counts as good, so the answer is about the state after a successful
    // runCollect. It does not look at `fits`, and a plan without files is complete.
    return std::all_of(plan.files.begin(), plan.files.end(), [](const CollectFile& file) {
        return file.status == CollectStatus::ToCopy || file.status == CollectStatus::AlreadyThere;
    });
}

std::string skippedLinkLine(const fs::path& link) {
    return "Skipped " + link.u8string() +
           ": it is a symbolic link that leads out of its drive folder";
}

std::string abandonedCopyLine(const std::string& name, const fs::path& into, bool removed) {
    return (removed ? "Removed " : "Would remove ") + name +
           ", an unfinished copy an interrupted save left in " + into.u8string();
}

} // namespace relinkor
