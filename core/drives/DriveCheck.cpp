/*
 * Looks up each file a table refers to in the folders given for its drive, and lists the style
 * files that no reference uses. ReadDriveFolders takes the folder listings at construction;
 * checkDrives() then runs search() for every reference, whose matched names are marked as used,
 * and the marks decide the unused files. Folders and names are known by their places in folders()
 * and fileNames(), so neither order may change between a look-up and the reading of its report.
 * The other functions turn a finished report into paths, counts and text.
 */
#include "core/drives/DriveCheck.h"

#include "core/format/LinkWords.h"
#include "core/text/FilledIn.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

// A folder that was read but holds no file counts as not usable, which lets judgeFolders() tell an
// empty disk from a missing file.
bool isUsable(const ReadDriveFolders::Folder& folder) {
    return folder.state == FolderRead::State::Read && !folder.index->fileNames().empty();
}

/// `folder` / `name` as text.
std::string entryPathText(const fs::path& folder, const std::string& name) {
    return entryPathPrefix(folder) + name;
}

/// `folder` / `name`, the path made in one go.
fs::path entryPath(const fs::path& folder, const std::string& name) {
    return fs::path(entryPathText(folder, name));
}

/// True when `folders` holds `folder` already, for the same drive.
bool givenBefore(const std::vector<ReadDriveFolders::Folder>& folders, const DriveFolder& folder) {
    // Both the target and the path must agree, so one folder given for two targets is not a
    // repeat.
    return std::any_of(folders.begin(), folders.end(), [&](const ReadDriveFolders::Folder& other) {
        return other.drive.target == folder.target && other.drive.folder == folder.folder;
    });
}

/// What is true of the folders when none holds the file.
void judgeFolders(CheckedItem& item, bool anyUsable, bool anyUnreadable,
                  const std::vector<std::string>& reasons) {
    // The order of the tests decides the mixed cases. Candidates outrank all else, and one usable
    // folder outranks unreadable ones: with one folder usable and one unreadable, a file not found
    // is Missing and the reasons are dropped. FolderEmpty is left for when each folder was read
    // and none held a file.
    if (!item.candidates.empty()) {
        item.result = CheckResult::Ambiguous;
    } else if (anyUsable) {
        item.result = CheckResult::Missing;
    } else if (anyUnreadable) {
        item.result = CheckResult::FolderUnreadable;
        for (const std::string& reason : reasons) {
            item.reason += (item.reason.empty() ? "" : "; ") + reason;
        }
    } else {
        item.result = CheckResult::FolderEmpty;
    }
}

} // namespace

NameMatch matchReference(const FolderIndex& index, const FileReference& reference,
                         const CheckOptions& options) {
    return reference.kind == ItemKind::MidiSong
               ? index.findByStem(reference.name, options.songExtensions)
               : index.findFile(reference.name);
}

bool isProblem(CheckResult result) {
    return result != CheckResult::Found && result != CheckResult::NotChecked;
}

ReadDriveFolders::ReadDriveFolders(const DriveFolders& folders, const DriveFiles& files) {
    FolderListings listings(files);
    take(folders, listings);
}

ReadDriveFolders::ReadDriveFolders(const DriveFolders& folders, FolderListings& listings) {
    take(folders, listings);
}

void ReadDriveFolders::take(const DriveFolders& folders, FolderListings& listings) {
    for (const DriveFolder& drive : folders) {
        FolderListing listing = listings.listing(drive.folder);
        // Asked before the push_back, else each folder would find itself and none would be the
        // first.
        const bool first = !givenBefore(folders_, drive);
        folders_.push_back(Folder{drive, listing.state, std::move(listing.reason),
                                  std::move(listing.index), entryPathPrefix(drive.folder), first});
    }
}

CheckedItem ReadDriveFolders::lookUp(const FileReference& reference,
                                     const CheckOptions& options) const {
    return lookUpOn(reference, reference.link, options);
}

CheckedItem ReadDriveFolders::lookUpOn(const FileReference& reference, LinkCode target,
                                       const CheckOptions& options) const {
    return search(reference, target, options, nullptr);
}

// Goes through the target's folders in their order and stops at the first with exactly one match.
// `matched` may be null; otherwise names are appended to it, so a caller that reuses the list
// clears it between look-ups.
CheckedItem ReadDriveFolders::search(const FileReference& reference, LinkCode target,
                                     const CheckOptions& options,
                                     std::vector<MatchedName>* matched) const {
    CheckedItem item{reference, CheckResult::NotChecked, {}, {}, {}, {}};
    // Both refusals come before the folders are looked at, so such an item has an empty lookedIn
    // even when its drive has folders.
    if (!isLinkTarget(target)) {
        item.result = CheckResult::NoSuchDrive;
        return item;
    }
    if (!reference.plainName) {
        item.result = CheckResult::NotAFileName;
        return item;
    }
    bool anyFolder = false;
    bool anyUsable = false;
    bool anyUnreadable = false;
    std::vector<std::string> reasons;
    for (std::size_t at = 0; at < folders_.size(); ++at) {
        const Folder& folder = folders_[at];
        if (folder.drive.target != target) {
            continue;
        }
        anyFolder = true;
        if (folder.state != FolderRead::State::Read) {
            anyUnreadable = true;
            reasons.push_back(folder.drive.folder.u8string() + ": " + folder.reason);
            continue;
        }
        if (!isUsable(folder)) {
            continue;
        }
        anyUsable = true;
        const NameMatch match = matchReference(*folder.index, reference, options);
        const std::vector<std::string>& names = folder.index->fileNames();
        // A single match settles the item and discards the candidates of earlier folders: with two
        // matches in the first folder and one in the second, the result is Found, in the second.
        // With no match or several, the search goes on to the next folder.
        if (match.places.size() == 1) {
            item.result = CheckResult::Found;
            item.found = folder.pathPrefix + names[match.places.front()];
            item.candidates.clear();
            if (matched != nullptr) {
                matched->push_back(MatchedName{at, match.places.front()});
            }
            return item;
        }
        for (const std::size_t name : match.places) {
            item.candidates.push_back(fs::path(folder.pathPrefix + names[name]));
            if (matched != nullptr) {
                matched->push_back(MatchedName{at, name});
            }
        }
    }
    // Without a folder for the target the result stays NotChecked. Otherwise lookedIn names all
    // the target's folders, unreadable and empty ones included.
    if (anyFolder) {
        for (const Folder& folder : folders_) {
            if (folder.drive.target == target) {
                item.lookedIn.push_back(folder.drive.folder);
            }
        }
        judgeFolders(item, anyUsable, anyUnreadable, reasons);
    }
    return item;
}

DriveCheckReport checkDrives(const PerformanceTable& table, const DriveFolders& folders,
                             const CheckOptions& options, const DriveFiles& files) {
    return checkDrives(table, ReadDriveFolders(folders, files), options);
}

DriveCheckReport checkDrives(const PerformanceTable& table, const ReadDriveFolders& read,
                             const CheckOptions& options) {
    DriveCheckReport report;
    const std::vector<ReadDriveFolders::Folder>& folders = read.folders();
    // By folder and name place: whether a reference to the folder's drive
    // uses the file. A folder given for two drives is marked for each apart.
    std::vector<std::vector<bool>> used(folders.size());
    for (std::size_t at = 0; at < folders.size(); ++at) {
        // Done for unreadable folders too, so every Folder needs an index that is not null,
        // whatever its state.
        used[at].assign(folders[at].index->fileNames().size(), false);
    }
    const std::vector<FileReference> references = fileReferences(table);
    report.items.reserve(references.size());
    std::vector<ReadDriveFolders::MatchedName> matched;
    for (const FileReference& reference : references) {
        matched.clear();
        report.items.push_back(read.search(reference, reference.link, options, &matched));
        for (const auto& name : matched) {
            used[name.folder][name.name] = true;
        }
    }
    report.folders.reserve(folders.size());
    for (std::size_t at = 0; at < folders.size(); ++at) {
        const auto& folder = folders[at];
        report.folders.push_back(CheckedFolder{folder.drive, folder.state, folder.reason,
                                               folder.index->sharedFileNames()});
        // A repeated folder keeps its entry in report.folders, so that places there match those in
        // read.folders(), but its unused files are not listed a second time.
        if (!folder.firstOfItsDrive) {
            continue;
        }
        // styleFiles() comes by name, so the unused files are listed so too.
        for (const std::size_t name : folder.index->styleFiles()) {
            if (!used[at][name]) {
                report.unused.push_back(UnusedFile{folder.drive.target, at, name});
            }
        }
    }
    return report;
}

// The places in `file` hold only for the report it came from; at() throws std::out_of_range for a
// place beyond the lists. The reference returned points into the names the report shares and must
// not outlive them.
const std::string& unusedFileName(const DriveCheckReport& report, const UnusedFile& file) {
    return report.folders.at(file.folder).fileNames->at(file.name);
}

std::string entryPathPrefix(const fs::path& folder) {
    std::string prefix = folder.native();
    // An empty folder gives an empty prefix, so its names stay relative instead of starting at the
    // root. "/mnt/zip" becomes "/mnt/zip/", while "/" stays "/".
    if (!prefix.empty() && prefix.back() != '/') {
        prefix += '/';
    }
    return prefix;
}

std::string unusedFilePathText(const DriveCheckReport& report, const UnusedFile& file) {
    return entryPathText(report.folders.at(file.folder).drive.folder, unusedFileName(report, file));
}

fs::path unusedFilePath(const DriveCheckReport& report, const UnusedFile& file) {
    return entryPath(report.folders.at(file.folder).drive.folder, unusedFileName(report, file));
}

std::string driveText(LinkCode code) {
    return isLinkTarget(code) ? linkCodeText(code)
                              : filledIn(linkWordOf(LinkWord::Code), {std::to_string(code)});
}

std::vector<KindSummary> kindSummaries(const DriveCheckReport& report) {
    std::vector<KindSummary> summaries;
    for (ItemKind kind : {ItemKind::Style, ItemKind::DiskLinkStyle, ItemKind::MidiSong}) {
        // The map sorts by the enum's order and the set drops repeated links. Three songs, two
        // Found and one Missing, give used 3 and the counts (Found, 2) and (Missing, 1).
        std::map<CheckResult, std::size_t> counts;
        std::set<LinkCode> unchecked;
        KindSummary summary{kind};
        for (const CheckedItem& item : report.items) {
            if (item.reference.kind == kind) {
                ++summary.used;
                ++counts[item.result];
                if (item.result == CheckResult::NotChecked) {
                    unchecked.insert(item.reference.link);
                }
            }
        }
        if (summary.used > 0) {
            summary.counts.assign(counts.begin(), counts.end());
            summary.unchecked.assign(unchecked.begin(), unchecked.end());
            summaries.push_back(std::move(summary));
        }
    }
    return summaries;
}

TargetCounts targetCounts(const DriveCheckReport& report, LinkCode target) {
    TargetCounts counts;
    for (const CheckedFolder& folder : report.folders) {
        counts.folders += folder.drive.target == target ? 1 : 0;
    }
    for (const CheckedItem& item : report.items) {
        if (item.reference.link != target) {
            continue;
        }
        if (item.result == CheckResult::Found) {
            ++counts.found;
        } else if (isProblem(item.result)) {
            // NotChecked items pass both branches uncounted, so found and missing need not add up
            // to the target's items.
            ++counts.missing;
        }
    }
    return counts;
}

} // namespace relinkor
