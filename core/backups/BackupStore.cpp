#include "core/backups/BackupStore.h"

#include "core/backups/BackupStoreError.h"
#include "core/backups/CopySummary.h"
#include "core/files/FileAccess.h"
#include "core/files/FileLock.h"
#include "core/files/MountTable.h"
#include "core/files/ReplaceFile.h"
#include "core/files/UserFolders.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <system_error>
#include <vector>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexName = "index.txt";
constexpr const char* kLockName = ".lock";
constexpr const char* kStagingPrefix = ".relinkor-new-"; // a folder made whole before it is named
constexpr const char* kTemporaryPrefix = ".relinkor-"; // the replace-whole save's unfinished files
constexpr std::chrono::seconds kStoreLockWait{5};
constexpr std::size_t kTailLength = 40;
constexpr int kFolderCandidates = 16; // folders tried for one hash, should paths collide

/// Thrown inside the store; turned into one BackupStoreError naming file and folder.
struct SaveFailure {
    std::string reason;
};

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool isSafeNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

std::string candidateName(const std::string& base, int candidate) {
    return candidate == 0 ? base : base + "." + std::to_string(candidate + 1);
}

files::EntryType typeAt(const fs::path& path) {
    files::FileInfo info;
    files::fileSystem().info(path, info);
    return info.type;
}

/// Whether anything, even a dangling link, stands at `path`.
bool somethingAt(const fs::path& path) {
    files::FileInfo info;
    return files::fileSystem().linkInfo(path, info) || info.type != files::EntryType::Missing;
}

/// Whether `path` itself (a link not followed) is a regular file.
bool isRegularEntry(const fs::path& path) {
    files::FileInfo info;
    return !files::fileSystem().linkInfo(path, info) && info.type == files::EntryType::Regular;
}

/// A folder's index, or nothing when it has no readable one. A link in its
/// place is not followed (it is set aside: indexIsLink).
std::optional<BackupIndex> readIndex(const fs::path& folder) {
    std::error_code error;
    auto file = files::fileSystem().open(folder / kIndexName, files::OpenMode::ReadNoLink, error);
    files::FileInfo info;
    if (!file || file->info(info) || info.type != files::EntryType::Regular) {
        return std::nullopt;
    }
    try {
        const auto bytes = files::readWhole(*file, kIndexName);
        return BackupIndex::parse(std::string(bytes.begin(), bytes.end()));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

/// Whether a symbolic link stands where a folder's index should be.
bool indexIsLink(const fs::path& folder) {
    files::FileInfo info;
    return !files::fileSystem().linkInfo(folder / kIndexName, info) &&
           info.type == files::EntryType::Link;
}

bool isTemporaryName(const std::string& name) {
    return name.rfind(kTemporaryPrefix, 0) == 0 && name.rfind(kStagingPrefix, 0) != 0;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    files::fileSystem().list(folder, names); // a folder that cannot be listed holds none
    return names;
}

/// Creates every missing folder of `path`, each readable by its owner only.
void createPrivateFolders(const fs::path& path) {
    std::vector<fs::path> missing; // the deepest first
    for (fs::path at = path; typeAt(at) != files::EntryType::Folder; at = at.parent_path()) {
        if (somethingAt(at)) {
            throw SaveFailure{at.string() + " is not a folder"};
        }
        missing.push_back(at);
        if (!at.has_parent_path() || at.parent_path() == at) {
            break;
        }
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        const auto error = files::fileSystem().createFolder(*folder, 0700);
        if (error && error != std::errc::file_exists) {
            throw SaveFailure{error.message()};
        }
        // The new folder's name is on the device before anything is put in it.
        if (const auto synced = files::fileSystem().syncFolder(files::folderOf(*folder));
            synced && synced != std::errc::invalid_argument) {
            throw SaveFailure{synced.message()};
        }
    }
}

/// Why the folders down to `path` cannot hold backups to read (a file where
/// a folder should be, a folder that may not be read), or empty when they
/// can or when they do not exist yet.
std::string whyNotReadable(const fs::path& path) {
    for (fs::path at = path;; at = at.parent_path()) {
        files::FileInfo info;
        if (const auto error = files::fileSystem().info(at, info)) {
            return error.message();
        }
        if (info.type == files::EntryType::Folder) {
            return {};
        }
        if (somethingAt(at)) {
            return at.string() + " is not a folder";
        }
        if (!at.has_parent_path() || at.parent_path() == at) {
            return {};
        }
    }
}

/// Writes `bytes` to a hidden file in `folder`, flushes it once and renames
/// it to `name` (replaceFile flushes the folder too), so that a copy under its
/// final name is always whole and stays after a crash.
void saveWhole(const fs::path& folder, const std::string& name,
               const std::vector<std::uint8_t>& bytes) {
    try {
        replaceFileBytes(folder / name, bytes);
    } catch (const ReplaceError& error) {
        throw SaveFailure{error.what()};
    }
}

BackupTime now() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now());
}

void newestFirst(std::vector<BackupEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BackupEntry& a, const BackupEntry& b) { return a.time > b.time; });
}

/// The summary field of a copy of `bytes`; "" when they are no whole UPS file.
std::string summaryFieldOf(const std::vector<std::uint8_t>& bytes) {
    const auto summary = copySummaryOf(bytes);
    return summary ? copySummaryField(*summary) : std::string();
}

/// The copies of a folder whose index records no digests: its regular
/// files named as copies, up to now (a name in the future is no copy the
/// store made). Every other entry goes to `ignored`.
std::vector<BackupEntry> legacyEntriesIn(const fs::path& folder, std::vector<fs::path>& ignored) {
    std::vector<BackupEntry> entries;
    const BackupTime latest = now() + std::chrono::minutes(1);
    for (const std::string& name : namesIn(folder)) {
        if (name == kIndexName || isTemporaryName(name)) {
            continue;
        }
        const auto time = backupTimeOfName(name);
        if (time && *time <= latest && isRegularEntry(folder / name)) {
            entries.push_back({folder / name, *time, std::nullopt, {}, false, false, false});
        } else {
            ignored.push_back(folder / name);
        }
    }
    newestFirst(entries);
    return entries;
}

/// The copies a folder's index names that stand there as regular files,
/// newest first; every other entry goes to `ignored`. Only names the folder
/// lists are looked at, so copies pruned long ago cost nothing.
std::vector<BackupEntry> indexedEntriesIn(const fs::path& folder, const BackupIndex& index,
                                          std::vector<fs::path>& ignored) {
    std::vector<BackupEntry> entries;
    entries.reserve(BackupStore::kKeptPerFile);
    const std::vector<std::string> names = namesIn(folder);
    const std::set<std::string> present(names.begin(), names.end());
    const auto following = index.followingChanges();
    std::set<std::string> listed;
    for (const IndexedCopy& copy : index.copies) {
        if (present.count(copy.name) == 0 || listed.count(copy.name) != 0) {
            continue;
        }
        const auto time = backupTimeOfName(copy.name);
        const fs::path path = folder / copy.name;
        files::FileInfo info;
        if (time && !files::fileSystem().linkInfo(path, info) &&
            info.type == files::EntryType::Regular) {
            listed.insert(copy.name);
            const auto change = following.find(copy.name);
            // A copy cut shorter than a whole file since is read, to say why it cannot be.
            const bool whole = info.size >= layout::kMinimumFileSize;
            entries.push_back({path, *time, copy.digest,
                               change == following.end() ? std::string() : change->second, false,
                               false, copy.damaged, whole ? copy.summary : std::string()});
        }
    }
    for (const std::string& name : names) {
        if (name != kIndexName && !isTemporaryName(name) && listed.count(name) == 0) {
            ignored.push_back(folder / name);
        }
    }
    newestFirst(entries);
    return entries;
}

/// Marks each entry as the file's own or another's (statesOwnedBy) and
/// finds the change the file holds half made, when its copy is there.
void markOwn(const BackupIndex& index, const FileState& file, BackupList& list) {
    const auto own = index.statesOwnedBy(file.digest, file.whole);
    const IndexedChange* interrupted =
        file.digest && file.whole ? index.interruptedChange(*file.digest) : nullptr;
    for (BackupEntry& entry : list.entries) {
        entry.current = file.digest && entry.digest == file.digest;
        entry.own = entry.digest && own.count(entry.digest->hex()) != 0;
        if (interrupted != nullptr && entry.path.filename() == interrupted->copy) {
            list.interrupted = InterruptedChange{entry.path, entry.time, interrupted->name};
        }
    }
}

/// Appends `line` to a folder's index in one write and flushes it (unless
/// `flush` is false: a line whose loss a crash may cost). A line a crash cut
/// short before it is ended first, so that it stays one bad line. The file
/// opened must be the one standing there, no link's target.
void appendToIndex(const fs::path& folder, const std::string& line, bool flush = true) {
    const fs::path path = folder / kIndexName;
    files::FileInfo entry;
    if (files::fileSystem().linkInfo(path, entry) || entry.type != files::EntryType::Regular) {
        throw SaveFailure{"its index " + path.string() + " is not a regular file"};
    }
    std::error_code error;
    auto file = files::fileSystem().open(path, files::OpenMode::ReadWrite, error);
    files::FileInfo info;
    if (!file || (error = file->info(info))) {
        throw SaveFailure{error.message()};
    }
    if (!info.sameFileAs(entry)) {
        throw SaveFailure{"its index " + path.string() + " was replaced while it was opened"};
    }
    std::string record = line;
    if (info.size > 0) {
        std::uint8_t last = 0;
        std::size_t got = 0;
        if ((error = file->readAt(info.size - 1, &last, 1, got))) {
            throw SaveFailure{error.message()};
        }
        if (got == 1 && last != '\n') {
            record = '\n' + record;
        }
    }
    if ((error = file->writeAt(info.size, reinterpret_cast<const std::uint8_t*>(record.data()),
                               record.size())) ||
        (flush && (error = file->sync())) || (error = file->close())) {
        throw SaveFailure{error.message()};
    }
}

/// The store's lock, held while it is changed: by saves, and by the
/// clearing of what a killed run left.
class StoreLock {
public:
    explicit StoreLock(const fs::path& root) {
        createPrivateFolders(root);
        const fs::path path = root / kLockName;
        if (somethingAt(path) && !isRegularEntry(path)) {
            throw SaveFailure{path.string() + " is not a regular file"};
        }
        std::error_code error;
        file_ = files::fileSystem().open(path, files::OpenMode::Create, error);
        if (!file_) {
            throw SaveFailure{"cannot open its lock " + path.string() + ": " + error.message()};
        }
        switch (files::lockExclusively(*file_, kStoreLockWait, error)) {
        case files::LockOutcome::Locked:
        case files::LockOutcome::Unsupported:
            return;
        case files::LockOutcome::Busy:
            throw SaveFailure{"another program kept the backup folder busy"};
        case files::LockOutcome::Failed:
            throw SaveFailure{"cannot lock it: " + error.message()};
        case files::LockOutcome::Interrupted:
            throw SaveFailure{"the program was interrupted while another program kept the "
                              "backup folder busy"};
        }
    }

private:
    std::unique_ptr<files::File> file_; // its close releases the lock
};

/// Removes the unfinished files a killed save left in `folder`; run under
/// the store's lock, where no save is under way.
void removeStaleTemporaries(const fs::path& folder) {
    for (const std::string& name : namesIn(folder)) {
        if (isTemporaryName(name) && isRegularEntry(folder / name)) {
            files::fileSystem().remove(folder / name);
        }
    }
}

/// Removes a folder without a readable index that a killed first backup
/// left, when it holds nothing but unfinished files. True when it is gone.
bool removeIfOrphan(const fs::path& folder) {
    files::FileInfo info;
    if (files::fileSystem().linkInfo(folder, info) || info.type != files::EntryType::Folder) {
        return false;
    }
    for (const std::string& name : namesIn(folder)) {
        if (!(isTemporaryName(name) || name == kIndexName) || !isRegularEntry(folder / name)) {
            return false; // something the store did not leave: kept, and not used
        }
    }
    for (const std::string& name : namesIn(folder)) {
        files::fileSystem().remove(folder / name);
    }
    return !files::fileSystem().remove(folder);
}

/// Removes the staging folders of first backups that a kill interrupted.
void removeStaleStaging(const fs::path& root) {
    for (const std::string& name : namesIn(root)) {
        files::FileInfo info;
        const fs::path folder = root / name;
        if (name.rfind(kStagingPrefix, 0) == 0 && !files::fileSystem().linkInfo(folder, info) &&
            info.type == files::EntryType::Folder) {
            for (const std::string& inside : namesIn(folder)) {
                if (isRegularEntry(folder / inside)) {
                    files::fileSystem().remove(folder / inside);
                }
            }
            files::fileSystem().remove(folder);
        }
    }
}

std::string randomName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string name;
    for (int i = 0; i < 12; ++i) {
        name += digits[generator() % 16];
    }
    return name;
}

/// Makes a file's folder whole before it gets its name: a staging folder
/// with the index in it, renamed to `folder`, its parent then flushed.
void createFolderWithIndex(const fs::path& folder, const std::string& index) {
    const fs::path staging = folder.parent_path() / (kStagingPrefix + randomName());
    if (const auto error = files::fileSystem().createFolder(staging, 0700)) {
        throw SaveFailure{error.message()};
    }
    const auto removeStaging = [&] {
        for (const std::string& name : namesIn(staging)) {
            files::fileSystem().remove(staging / name);
        }
        files::fileSystem().remove(staging);
    };
    try {
        saveWhole(staging, kIndexName, std::vector<std::uint8_t>(index.begin(), index.end()));
    } catch (...) {
        removeStaging();
        throw;
    }
    if (const auto error = files::fileSystem().rename(staging, folder)) {
        removeStaging();
        throw SaveFailure{error.message()};
    }
    if (const auto error = files::fileSystem().syncFolder(folder.parent_path());
        error && error != std::errc::invalid_argument) {
        throw SaveFailure{error.message()};
    }
}

/// Gives a folder whose index records no digests an index that does: its
/// copies (as legacyEntriesIn finds them), each with the digest of its bytes.
void adoptLegacyFolder(const fs::path& folder, const BackupIndex& legacy) {
    std::vector<fs::path> ignored;
    auto entries = legacyEntriesIn(folder, ignored);
    std::reverse(entries.begin(), entries.end()); // oldest first, as saved
    std::string text = BackupIndex::headerFor(legacy.key);
    for (const BackupEntry& entry : entries) {
        try {
            const auto bytes = files::readWholeFile(entry.path);
            IndexedCopy copy{entry.path.filename().string(), Digest::of(bytes), false};
            copy.summary = summaryFieldOf(bytes);
            text += BackupIndex::copyLine(copy);
        } catch (const Error&) {
            // A copy that cannot be read is left out of the index.
        }
    }
    saveWhole(folder, kIndexName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

/// Moves a link that stands in place of a folder's index aside (it stays in
/// the folder under a name of its own, listed as an entry the store did not
/// write) and gives the folder an index of its copies, as for a folder
/// written before digests were recorded.
void setAsideLinkedIndex(const fs::path& folder, const std::string& key) {
    fs::path aside = folder / (std::string(kIndexName) + ".link");
    for (int n = 2; somethingAt(aside); ++n) {
        aside = folder / (std::string(kIndexName) + ".link." + std::to_string(n));
    }
    if (const auto error = files::fileSystem().rename(folder / kIndexName, aside)) {
        throw SaveFailure{"its index " + (folder / kIndexName).string() +
                          " is a symbolic link that cannot be moved aside: " + error.message()};
    }
    adoptLegacyFolder(folder, BackupIndex{key, true, {}, {}});
}

} // namespace

std::optional<fs::path> BackupStore::userRoot(const char* xdgDataHome, const char* home) {
    const auto data = files::dataHomeOf(xdgDataHome, home);
    if (!data) {
        return std::nullopt;
    }
    return *data / "relinkor" / "backups";
}

BackupStore BackupStore::forUser() {
    const auto root = userRoot(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!root) {
        throw BackupStoreError(ErrorId::NoBackupFolder, {});
    }
    return BackupStore(*root);
}

fs::path backupKeyOf(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec) {
        absolute = file;
    }
    fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

std::string backupFolderName(const fs::path& key) {
    static const char digits[] = "0123456789abcdef";
    std::string name;
    const std::uint64_t hash = fnv1a(key.string());
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += digits[(hash >> shift) & 0xf];
    }
    name += '-';
    std::string tail = key.filename().string();
    for (char& c : tail) {
        if (!isSafeNameCharacter(c)) {
            c = '_';
        }
    }
    return name + tail.substr(0, kTailLength);
}

struct BackupStore::Located {
    fs::path folder;
    std::optional<BackupIndex> index; // its index when it is this file's
    bool linkedIndex = false;         // a symbolic link stands in place of its index
};

BackupStore::Located BackupStore::locate(const fs::path& file) const {
    const fs::path key = backupKeyOf(file);
    const std::string base = backupFolderName(key);
    std::optional<fs::path> firstFree;
    std::optional<fs::path> linked;
    for (int candidate = 0; candidate < kFolderCandidates; ++candidate) {
        const fs::path folder = root_ / candidateName(base, candidate);
        if (typeAt(folder) == files::EntryType::Missing) {
            if (!firstFree) {
                firstFree = folder;
            }
            continue;
        }
        if (indexIsLink(folder)) {
            if (!linked) {
                linked = folder; // its index cannot tell whose it is: most likely this file's
            }
            continue;
        }
        if (auto index = readIndex(folder); index && index->key == key.string()) {
            return {folder, std::move(index), false};
        }
    }
    if (linked) {
        return {*linked, std::nullopt, true};
    }
    return {firstFree.value_or(root_ / base), std::nullopt, false};
}

fs::path BackupStore::folderFor(const fs::path& file) const {
    return locate(file).folder;
}

BackupStore::Located BackupStore::makeFolderFor(const fs::path& file) const {
    // Under the store's lock: what a killed first backup left is cleared
    // here, so that its folder names are free again.
    removeStaleStaging(root_);
    const fs::path key = backupKeyOf(file);
    Located located = locate(file);
    if (!located.index && !located.linkedIndex) {
        const std::string base = backupFolderName(key);
        bool removed = false;
        for (int candidate = 0; candidate < kFolderCandidates; ++candidate) {
            const fs::path folder = root_ / candidateName(base, candidate);
            if (typeAt(folder) != files::EntryType::Missing && !readIndex(folder)) {
                removed = removeIfOrphan(folder) || removed;
            }
        }
        if (removed) {
            located = locate(file);
        }
    }
    const fs::path folder = located.folder;
    if (located.linkedIndex) {
        setAsideLinkedIndex(folder, key.string());
        located.index = readIndex(folder);
    }
    if (located.index && located.index->key == key.string()) {
        removeStaleTemporaries(folder);
        if (located.index->legacy) {
            adoptLegacyFolder(folder, *located.index);
            located.index = readIndex(folder);
            if (!located.index) {
                throw SaveFailure{"its index " + (folder / kIndexName).string() +
                                  " cannot be read back"};
            }
        }
        return located;
    }
    if (somethingAt(folder)) {
        throw SaveFailure{"each of the " + std::to_string(kFolderCandidates) +
                          " folders its copies may go in holds another file's copies or "
                          "something the program did not write"};
    }
    createFolderWithIndex(folder, BackupIndex::headerFor(key.string()));
    located.index = BackupIndex{key.string(), false, {}, {}};
    return located;
}

bool BackupStore::readable() const {
    return whyNotReadable(root_).empty();
}

BackupIndex BackupStore::indexOf(const fs::path& file) const {
    auto located = locate(file);
    if (located.index) {
        return *located.index;
    }
    return BackupIndex{backupKeyOf(file).string(), false, {}, {}};
}

BackupList BackupStore::listFor(const fs::path& file, const FileState& current) const {
    // A removed file's copies are still listed; an empty name or a folder has none.
    files::requireRegularFileOrMissing(file);
    // "No backups" only when there are none, not when they cannot be read.
    if (const std::string why = whyNotReadable(root_); !why.empty()) {
        throw BackupStoreError(ErrorId::CannotReadBackups,
                               {displayName(file), {}, why, {root_.string()}});
    }
    BackupList list;
    const Located located = locate(file);
    if (located.linkedIndex) {
        // Set aside at the next save; until then its copies are listed by name.
        list.ignored.push_back(located.folder / kIndexName);
        list.entries = legacyEntriesIn(located.folder, list.ignored);
        return list;
    }
    if (!located.index) {
        return list;
    }
    const BackupIndex& index = *located.index;
    list.entries = index.legacy ? legacyEntriesIn(located.folder, list.ignored)
                                : indexedEntriesIn(located.folder, index, list.ignored);
    markOwn(index, current, list);
    return list;
}

std::vector<BackupEntry> BackupStore::list(const fs::path& file) const {
    return listOfFile(file).entries;
}

BackupList BackupStore::listOfFile(const fs::path& file) const {
    files::requireRegularFileOrMissing(file);
    try {
        const auto bytes = files::readWholeFile(file);
        return listFor(file, FileState{Digest::of(bytes), isWholeUpsFile(bytes)});
    } catch (const Error&) {
        return listFor(file, FileState{});
    }
}

namespace {

/// Saves `bytes` as the newest copy in a located folder, unless its newest
/// copy holds them already, and removes the copy this one pushes out of the
/// kept ones. The copy's index line is added to `lines` and to `index`; the
/// caller writes the lines.
SavedBackup saveCopy(const fs::path& folder, BackupIndex& index,
                     const std::vector<std::uint8_t>& bytes, const Digest& digest, bool damaged,
                     std::optional<bool> folderWasMountPoint, std::string& lines) {
    const IndexedCopy* newest = nullptr;
    for (const std::string& name : index.newestCopies(BackupStore::kKeptPerFile)) {
        if (isRegularEntry(folder / name)) {
            newest = index.copyNamed(name);
            break;
        }
    }
    if (newest != nullptr && newest->digest == digest) {
        return {folder / newest->name, false};
    }
    BackupTime time = now();
    if (newest != nullptr) {
        if (const auto newestTime = backupTimeOfName(newest->name);
            newestTime && time <= *newestTime) {
            time = *newestTime + std::chrono::milliseconds(1); // a clock set back
        }
    }
    while (somethingAt(folder / backupFileName(time))) {
        time += std::chrono::milliseconds(1);
    }
    const std::string name = backupFileName(time);
    saveWhole(folder, name, bytes);
    IndexedCopy copy{name,
                     digest,
                     damaged,
                     folderWasMountPoint,
                     index.changes.size(),
                     damaged ? std::string() : summaryFieldOf(bytes)};
    lines += BackupIndex::copyLine(copy);
    index.copies.push_back(copy);
    // The older ones were removed as each was pushed out; a copy that stays is no failure.
    const auto kept = index.newestCopies(BackupStore::kKeptPerFile + 1);
    if (kept.size() > BackupStore::kKeptPerFile) {
        files::fileSystem().remove(folder / kept.back());
    }
    return {folder / name, true};
}

/// Writes the index anew, compacted to the copies kept, once it has grown far
/// beyond them: beside the old one, flushed and renamed over it, so that a
/// crash leaves the old index or the new one, whole.
void compactIfOutgrown(const fs::path& folder, const BackupIndex& index) {
    if (!index.outgrows(BackupStore::kKeptPerFile)) {
        return;
    }
    const auto names = index.newestCopies(BackupStore::kKeptPerFile);
    const BackupIndex compact = index.compacted(std::set<std::string>(names.begin(), names.end()));
    const std::size_t lines = index.copies.size() + index.changes.size();
    if (compact.copies.size() + compact.changes.size() + BackupStore::kKeptPerFile > lines) {
        return; // what stays is needed: writing it again gains nothing
    }
    const std::string text = compact.text();
    saveWhole(folder, kIndexName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace

SavedBackup BackupStore::save(const fs::path& file, const std::vector<std::uint8_t>& bytes) const {
    fs::path folder = root_ / backupFolderName(backupKeyOf(file));
    try {
        const StoreLock lock(root_);
        Located located = makeFolderFor(file);
        folder = located.folder;
        std::string lines;
        const SavedBackup saved = saveCopy(folder, *located.index, bytes, Digest::of(bytes), false,
                                           files::isMountPoint(absoluteFolderOf(file)), lines);
        if (!lines.empty()) {
            appendToIndex(folder, lines);
            compactIfOutgrown(folder, *located.index);
        }
        return saved;
    } catch (const SaveFailure& failure) {
        throw BackupStoreError(ErrorId::CannotSaveBackup,
                               {displayName(file), {}, failure.reason, {folder.string()}});
    }
}

RecordedChange BackupStore::record(const fs::path& file, const std::vector<std::uint8_t>& before,
                                   const ChangeRecord& change) const {
    fs::path folder = root_ / backupFolderName(backupKeyOf(file));
    try {
        const StoreLock lock(root_);
        Located located = makeFolderFor(file);
        folder = located.folder;
        BackupIndex& index = *located.index;
        const Digest digest = change.before ? *change.before : Digest::of(before);
        RecordedChange recorded{std::nullopt, folder};
        std::string lines;
        if (change.withCopy) {
            recorded.copy = saveCopy(folder, index, before, digest, change.damaged,
                                     files::isMountPoint(absoluteFolderOf(file)), lines);
        }
        const IndexedChange line{digest, change.after,
                                 recorded.copy ? recorded.copy->path.filename().string() : "",
                                 change.name};
        lines += BackupIndex::changeLine(line);
        appendToIndex(folder, lines); // the copy and the change: one write, one flush
        index.changes.push_back(line);
        compactIfOutgrown(folder, index);
        return recorded;
    } catch (const SaveFailure& failure) {
        throw BackupStoreError(ErrorId::CannotSaveBackup,
                               {displayName(file), {}, failure.reason, {folder.string()}});
    }
}

void BackupStore::recordDone(const fs::path& file, const Digest& after) const {
    const Located located = locate(file);
    if (located.index) {
        recordDone(RecordedChange{std::nullopt, located.folder}, after);
    }
}

void BackupStore::recordDone(const RecordedChange& recorded, const Digest& after) const {
    try {
        const StoreLock lock(root_);
        appendToIndex(recorded.folder, BackupIndex::doneLine(after), false);
    } catch (const SaveFailure&) {
        // Without the mark the change reads as cut short only while the file
        // holds none of its known states; a restore then saves it first.
    }
}

Error interruptedChangeNote(const fs::path& file, const InterruptedChange& change) {
    return Error(ErrorId::HoldsInterruptedChange,
                 {displayName(file), {}, {}, {localTimeText(change.time), change.copy.u8string()}});
}

bool isWholeUpsFile(const std::vector<std::uint8_t>& bytes) {
    return hasUpsSignature(bytes.data(), bytes.size()) && bytes.size() >= layout::kMinimumFileSize;
}

fs::path absoluteFolderOf(const fs::path& file) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(file, ec);
    return files::folderOf(ec ? file : absolute);
}

std::optional<Digest> digestOfFile(const fs::path& file) {
    try {
        return Digest::of(files::readWholeFile(file));
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace relinkor
