#include "core/backups/BackupStore.h"

#include "core/files/FileAccess.h"
#include "core/files/FileLock.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexName = "index.txt";
constexpr const char* kLockName = ".lock";
constexpr const char* kStagingPrefix = ".relinkor-new-"; // a folder made whole before it is named
constexpr const char* kTemporaryPrefix = ".relinkor-";   // replaceFile's unfinished files
constexpr const char* kTemporarySuffix = ".tmp";
constexpr std::size_t kTailLength = 40;
constexpr int kFolderCandidates = 16; // folders tried for one hash, should paths collide

/// Thrown inside the store; turned into one UpsError naming file and folder.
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

/// Reads a file that must be a regular file, not followed through a link.
std::optional<std::string> readRegularText(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, chunk, sizeof chunk)) > 0) {
            text.append(chunk, static_cast<std::size_t>(got));
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
    } else {
        ::close(fd);
        return std::nullopt;
    }
    ::close(fd);
    return text;
}

/// A folder's index, or nothing when it has no readable one.
std::optional<BackupIndex> readIndex(const fs::path& folder) {
    const auto text = readRegularText(folder / kIndexName);
    return text ? BackupIndex::parse(*text) : std::nullopt;
}

std::optional<std::string> indexedKey(const fs::path& folder) {
    const auto index = readIndex(folder);
    return index ? std::optional<std::string>(index->key) : std::nullopt;
}

bool isRegularEntry(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isTemporaryName(const std::string& name) {
    return name.rfind(kTemporaryPrefix, 0) == 0 && name.size() > std::strlen(kTemporarySuffix) &&
           name.compare(name.size() - std::strlen(kTemporarySuffix), std::string::npos,
                        kTemporarySuffix) == 0;
}

/// Creates every missing folder of `path`, each readable by its owner only.
void createPrivateFolders(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        return;
    }
    if (fs::exists(fs::symlink_status(path, ec))) {
        throw SaveFailure{path.string() + " is not a folder"};
    }
    if (path.has_parent_path() && path.parent_path() != path) {
        createPrivateFolders(path.parent_path());
    }
    if (!fs::create_directory(path, ec) && ec) {
        throw SaveFailure{ec.message()};
    }
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
    // The new folder's name is on the device before anything is put in it.
    if (path.has_parent_path() && !detail::syncFolder(path.parent_path()) && errno != EINVAL) {
        throw SaveFailure{detail::systemReason()};
    }
}

/// Why the folders down to `path` cannot hold backups to read (a file where
/// a folder should be, a folder that may not be read), or empty when they
/// can or when they do not exist yet.
std::string whyNotReadable(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory) {
        return {};
    }
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        return ec.message();
    }
    if (fs::exists(fs::symlink_status(path, ec))) {
        return path.string() + " is not a folder";
    }
    if (path.has_parent_path() && path.parent_path() != path) {
        return whyNotReadable(path.parent_path());
    }
    return {};
}

void writeAndSync(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    detail::StdioFile out(path, "wb");
    if (!out) {
        throw SaveFailure{detail::systemReason()};
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
        !detail::syncToDisk(out) || !out.close()) {
        throw SaveFailure{detail::systemReason()};
    }
}

/// Writes `bytes` to a hidden file in `folder`, flushes it and renames it to
/// `name` (replaceFile flushes the folder too), so that a copy under its
/// final name is always whole and stays after a crash.
void saveWhole(const fs::path& folder, const std::string& name,
               const std::vector<std::uint8_t>& bytes) {
    try {
        replaceFile(folder / name, [&](const fs::path& temporary) {
            try {
                writeAndSync(temporary, bytes);
            } catch (const SaveFailure& failure) {
                throw ReplaceError(ReplaceError::Step::Write, failure.reason);
            }
        });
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

/// The copies of a folder whose index records no digests: its regular
/// files named as copies, up to now (a name in the future is no copy the
/// store made).
std::vector<BackupEntry> legacyEntriesIn(const fs::path& folder, std::vector<fs::path>& ignored) {
    std::vector<BackupEntry> entries;
    const BackupTime latest = now() + std::chrono::minutes(1);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == kIndexName || isTemporaryName(name)) {
            continue;
        }
        const auto time = backupTimeOfName(name);
        if (time && *time <= latest && isRegularEntry(it->path())) {
            entries.push_back({it->path(), *time, std::nullopt, {}, false, false, false});
        } else {
            ignored.push_back(it->path());
        }
    }
    newestFirst(entries);
    return entries;
}

/// The copies a folder's index names that stand there as regular files,
/// newest first; every other entry goes to `ignored`.
std::vector<BackupEntry> indexedEntriesIn(const fs::path& folder, const BackupIndex& index,
                                          std::vector<fs::path>& ignored) {
    std::vector<BackupEntry> entries;
    std::set<std::string> listed;
    for (const IndexedCopy& copy : index.copies) {
        const auto time = backupTimeOfName(copy.name);
        const fs::path path = folder / copy.name;
        if (time && listed.insert(copy.name).second && isRegularEntry(path)) {
            entries.push_back({path, *time, copy.digest, index.changeFollowing(copy.name), false,
                               false, copy.damaged});
        }
    }
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool known = name == kIndexName || isTemporaryName(name) ||
                           (listed.count(name) != 0 && isRegularEntry(it->path()));
        if (!known) {
            ignored.push_back(it->path());
        }
    }
    newestFirst(entries);
    return entries;
}

/// Appends `line` to a folder's index in one write and flushes it. A line
/// a crash cut short before it is ended first, so that it stays one bad line.
void appendToIndex(const fs::path& folder, const std::string& line) {
    const fs::path path = folder / kIndexName;
    const auto text = readRegularText(path);
    if (!text) {
        throw SaveFailure{"its index " + path.string() + " cannot be read"};
    }
    const std::string record = (!text->empty() && text->back() != '\n' ? "\n" : "") + line;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        throw SaveFailure{detail::systemReason()};
    }
    const bool written = ::write(fd, record.data(), record.size()) ==
                             static_cast<ssize_t>(record.size()) &&
                         ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        errno = savedErrno;
        throw SaveFailure{detail::systemReason()};
    }
}

/// The store's lock, held while it is changed: by saves, and by the
/// clearing of what a killed run left.
class StoreLock {
public:
    explicit StoreLock(const fs::path& root) {
        createPrivateFolders(root);
        const fs::path path = root / kLockName;
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 || (file_ = ::fdopen(fd, "r+b")) == nullptr) {
            if (fd >= 0) {
                ::close(fd);
            }
            throw SaveFailure{"cannot open its lock " + path.string() + ": " +
                              detail::systemReason()};
        }
        switch (detail::lockExclusively(file_, std::chrono::seconds(5))) {
        case detail::LockOutcome::Locked:
        case detail::LockOutcome::Unsupported:
            return;
        case detail::LockOutcome::Busy:
            std::fclose(file_);
            throw SaveFailure{"another program kept the backup folder busy"};
        case detail::LockOutcome::Failed:
            const std::string why = detail::systemReason();
            std::fclose(file_);
            throw SaveFailure{"cannot lock it: " + why};
        }
    }
    ~StoreLock() { std::fclose(file_); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    std::FILE* file_ = nullptr;
};

/// Removes the unfinished files a killed save left in `folder`; run under
/// the store's lock, where no save is under way.
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (isTemporaryName(it->path().filename().string()) && isRegularEntry(it->path())) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

/// Removes a folder that a killed first backup left without an index, when
/// it holds nothing else than unfinished files. True when it is gone.
bool removeIfOrphan(const fs::path& folder) {
    std::error_code ec;
    const auto status = fs::symlink_status(folder, ec);
    if (status.type() != fs::file_type::directory || readIndex(folder)) {
        return false;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!(isTemporaryName(name) || name == kIndexName) || !isRegularEntry(it->path())) {
            return false; // something the store did not leave: kept, and not used
        }
    }
    removeStaleTemporaries(folder);
    fs::remove(folder / kIndexName, ec);
    return fs::remove(folder, ec) && !ec;
}

/// Removes the staging folders of first backups that a kill interrupted.
void removeStaleStaging(const fs::path& root) {
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kStagingPrefix, 0) == 0 &&
            fs::symlink_status(it->path(), ec).type() == fs::file_type::directory) {
            std::error_code ignored;
            removeStaleTemporaries(it->path());
            fs::remove(it->path() / kIndexName, ignored);
            fs::remove(it->path(), ignored);
        }
    }
}

/// Makes a file's folder whole before it gets its name: a staging folder
/// with the index in it, renamed to `folder`, its parent then flushed.
void createFolderWithIndex(const fs::path& folder, const std::string& index) {
    std::string pattern = (folder.parent_path() / kStagingPrefix).string() + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw SaveFailure{detail::systemReason()};
    }
    const fs::path staging(pattern);
    const auto removeStaging = [&] {
        std::error_code ignored;
        removeStaleTemporaries(staging);
        fs::remove(staging / kIndexName, ignored);
        fs::remove(staging, ignored);
    };
    try {
        saveWhole(staging, kIndexName, std::vector<std::uint8_t>(index.begin(), index.end()));
    } catch (...) {
        removeStaging();
        throw;
    }
    if (::rename(staging.c_str(), folder.c_str()) != 0) {
        const std::string why = detail::systemReason();
        removeStaging();
        throw SaveFailure{why};
    }
    if (!detail::syncFolder(folder.parent_path()) && errno != EINVAL) {
        throw SaveFailure{detail::systemReason()};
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
        if (const auto digest = digestOfFile(entry.path)) {
            text += BackupIndex::copyLine({entry.path.filename().string(), *digest, false});
        }
    }
    saveWhole(folder, kIndexName, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace

std::optional<fs::path> BackupStore::userRoot(const char* xdgDataHome, const char* home) {
    fs::path data;
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        data = xdgDataHome;
    } else if (home != nullptr && *home != '\0') {
        data = fs::path(home) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    return data / "relinkor" / "backups";
}

BackupStore BackupStore::forUser() {
    const auto root = userRoot(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!root) {
        throw UpsError(UpsError::Kind::NoBackup,
                       "There is no folder for backups: neither XDG_DATA_HOME nor HOME names "
                       "one.");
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

fs::path BackupStore::folderFor(const fs::path& file) const {
    const fs::path key = backupKeyOf(file);
    const std::string base = backupFolderName(key);
    std::optional<fs::path> firstFree;
    for (int candidate = 0; candidate < kFolderCandidates; ++candidate) {
        const fs::path folder = root_ / candidateName(base, candidate);
        std::error_code ec;
        if (!fs::exists(folder, ec)) {
            if (!firstFree) {
                firstFree = folder;
            }
            continue;
        }
        if (indexedKey(folder) == key.string()) {
            return folder;
        }
    }
    return firstFree.value_or(root_ / base);
}

fs::path BackupStore::makeFolderFor(const fs::path& file) const {
    // Under the store's lock: what a killed first backup left is cleared
    // here, so that its folder names are free again.
    removeStaleStaging(root_);
    const fs::path key = backupKeyOf(file);
    const std::string base = backupFolderName(key);
    for (int candidate = 0; candidate < kFolderCandidates; ++candidate) {
        removeIfOrphan(root_ / candidateName(base, candidate));
    }
    const fs::path folder = folderFor(file);
    if (const auto index = readIndex(folder); index && index->key == key.string()) {
        removeStaleTemporaries(folder);
        if (index->legacy) {
            adoptLegacyFolder(folder, *index);
        }
        return folder;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder, ec))) {
        throw SaveFailure{"each of the " + std::to_string(kFolderCandidates) +
                          " folders its copies may go in holds another file's copies or "
                          "something the program did not write"};
    }
    createFolderWithIndex(folder, BackupIndex::headerFor(key.string()));
    return folder;
}

bool BackupStore::readable() const {
    return whyNotReadable(root_).empty();
}

BackupIndex BackupStore::indexOf(const fs::path& file) const {
    const auto index = readIndex(folderFor(file));
    if (index && index->key == backupKeyOf(file).string()) {
        return *index;
    }
    return BackupIndex{backupKeyOf(file).string(), false, {}, {}};
}

BackupList BackupStore::listFor(const fs::path& file, const std::optional<Digest>& current) const {
    // A removed file's copies are still listed; an empty name or a folder has none.
    detail::requireRegularFileOrMissing(file);
    // "No backups" only when there are none, not when they cannot be read.
    if (const std::string why = whyNotReadable(root_); !why.empty()) {
        throw UpsError(UpsError::Kind::Io, "Cannot read the backups of " + displayName(file) +
                                               " in " + root_.string() + ": " + why + ".");
    }
    BackupList list;
    const fs::path folder = folderFor(file);
    const auto index = readIndex(folder);
    if (!index || index->key != backupKeyOf(file).string()) {
        return list;
    }
    list.entries = index->legacy ? legacyEntriesIn(folder, list.ignored)
                                 : indexedEntriesIn(folder, *index, list.ignored);
    if (current) {
        const auto own = index->ownStates(*current);
        for (BackupEntry& entry : list.entries) {
            entry.current = entry.digest == current;
            entry.own = entry.digest && own.count(entry.digest->hex()) != 0;
        }
    }
    return list;
}

std::vector<BackupEntry> BackupStore::list(const fs::path& file) const {
    detail::requireRegularFileOrMissing(file);
    return listFor(file, digestOfFile(file)).entries;
}

SavedBackup BackupStore::saveLocked(const fs::path& folder, const std::vector<std::uint8_t>& bytes,
                                    bool damaged) const {
    const Digest digest = Digest::of(bytes);
    std::vector<fs::path> ignored;
    const auto index = readIndex(folder);
    const auto entries = index ? indexedEntriesIn(folder, *index, ignored) : std::vector<BackupEntry>{};
    if (!entries.empty() && entries.front().digest == digest) {
        return {entries.front().path, false};
    }
    BackupTime time = now();
    if (!entries.empty() && time <= entries.front().time) {
        time = entries.front().time + std::chrono::milliseconds(1); // a clock set back
    }
    std::error_code ec;
    while (fs::exists(fs::symlink_status(folder / backupFileName(time), ec))) {
        time += std::chrono::milliseconds(1);
    }
    const std::string name = backupFileName(time);
    saveWhole(folder, name, bytes);
    appendToIndex(folder, BackupIndex::copyLine({name, digest, damaged}));
    for (std::size_t i = kKeptPerFile - 1; i < entries.size(); ++i) {
        fs::remove(entries[i].path, ec); // a copy that stays is no failure
    }
    return {folder / name, true};
}

SavedBackup BackupStore::save(const fs::path& file, const std::vector<std::uint8_t>& bytes) const {
    fs::path folder = folderFor(file);
    try {
        const StoreLock lock(root_);
        folder = makeFolderFor(file);
        return saveLocked(folder, bytes, false);
    } catch (const SaveFailure& failure) {
        throw UpsError(UpsError::Kind::NoBackup, "Cannot save a backup of " + displayName(file) +
                                                     " in " + folder.string() + ": " +
                                                     failure.reason + ".");
    }
}

std::optional<SavedBackup> BackupStore::recordChange(const fs::path& file,
                                                     const std::vector<std::uint8_t>& before,
                                                     const ChangeRecord& change) const {
    fs::path folder = folderFor(file);
    try {
        const StoreLock lock(root_);
        folder = makeFolderFor(file);
        std::optional<SavedBackup> saved;
        if (change.withCopy) {
            saved = saveLocked(folder, before, change.damaged);
        }
        appendToIndex(folder,
                      BackupIndex::changeLine({Digest::of(before), change.after,
                                               saved ? saved->path.filename().string() : "",
                                               change.name}));
        return saved;
    } catch (const SaveFailure& failure) {
        throw UpsError(UpsError::Kind::NoBackup, "Cannot save a backup of " + displayName(file) +
                                                     " in " + folder.string() + ": " +
                                                     failure.reason + ".");
    }
}

std::optional<Digest> digestOfFile(const fs::path& file) {
    try {
        return Digest::of(readWholeFile(file));
    } catch (const UpsError&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> readWholeFile(const fs::path& path) {
    detail::requireRegularFileOrMissing(path);
    detail::StdioFile file(path, "rb");
    if (!file) {
        throw UpsError(UpsError::Kind::Io, "Cannot open " + displayName(path) +
                                               " for reading: " + detail::systemReason() + ".");
    }
    return detail::readToEnd(file, displayName(path));
}

} // namespace relinkor
