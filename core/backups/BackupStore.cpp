#include "core/backups/BackupStore.h"

#include "core/backups/BackupStoreError.h"
#include "core/files/FileAccess.h"
#include "core/files/ReplaceFile.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexName = "index.txt";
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

/// The path a folder's index records, or nothing when it has no readable index.
std::optional<std::string> indexedKey(const fs::path& folder) {
    if (typeAt(folder / kIndexName) != files::EntryType::Regular) {
        return std::nullopt;
    }
    try {
        const auto bytes = files::readFileBytes(folder / kIndexName);
        std::string text(bytes.begin(), bytes.end());
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

/// Creates every missing folder of `path`, each readable by its owner only.
void createPrivateFolders(const fs::path& path) {
    if (typeAt(path) == files::EntryType::Folder) {
        return;
    }
    if (somethingAt(path)) {
        throw SaveFailure{path.string() + " is not a folder"};
    }
    if (path.has_parent_path() && path.parent_path() != path) {
        createPrivateFolders(path.parent_path());
    }
    const auto error = files::fileSystem().createFolder(path, 0700);
    if (error && error != std::errc::file_exists) {
        throw SaveFailure{error.message()};
    }
}

/// Why the folders down to `path` cannot hold backups to read (a file where
/// a folder should be, a folder that may not be read), or empty when they
/// can or when they do not exist yet.
std::string whyNotReadable(const fs::path& path) {
    files::FileInfo info;
    if (const auto error = files::fileSystem().info(path, info)) {
        return error.message();
    }
    if (info.type == files::EntryType::Folder) {
        return {};
    }
    if (somethingAt(path)) {
        return path.string() + " is not a folder";
    }
    if (path.has_parent_path() && path.parent_path() != path) {
        return whyNotReadable(path.parent_path());
    }
    return {};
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

std::vector<BackupEntry> entriesIn(const fs::path& folder) {
    std::vector<BackupEntry> entries;
    std::vector<std::string> names;
    files::fileSystem().list(folder, names); // a folder that cannot be listed holds none
    for (const std::string& name : names) {
        const auto time = backupTimeOfName(name);
        files::FileInfo info;
        if (time && !files::fileSystem().info(folder / name, info) &&
            info.type == files::EntryType::Regular) {
            entries.push_back({folder / name, *time});
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const BackupEntry& a, const BackupEntry& b) { return a.time > b.time; });
    return entries;
}

BackupTime now() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now());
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

fs::path BackupStore::folderFor(const fs::path& file) const {
    const fs::path key = backupKeyOf(file);
    const std::string base = backupFolderName(key);
    std::optional<fs::path> firstFree;
    for (int candidate = 0; candidate < kFolderCandidates; ++candidate) {
        const fs::path folder = root_ / candidateName(base, candidate);
        if (typeAt(folder) == files::EntryType::Missing) {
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
    const fs::path folder = folderFor(file);
    const std::string key = backupKeyOf(file).string();
    if (indexedKey(folder) == key) {
        return folder;
    }
    if (typeAt(folder) != files::EntryType::Missing) {
        throw SaveFailure{"every folder for this file's copies belongs to another file"};
    }
    createPrivateFolders(folder);
    const std::string index = key + '\n';
    saveWhole(folder, kIndexName, std::vector<std::uint8_t>(index.begin(), index.end()));
    return folder;
}

std::vector<BackupEntry> BackupStore::list(const fs::path& file) const {
    // A removed file's copies are still listed; an empty name or a folder has none.
    files::requireRegularFileOrMissing(file);
    // "No backups" only when there are none, not when they cannot be read.
    if (const std::string why = whyNotReadable(root_); !why.empty()) {
        throw BackupStoreError(ErrorId::CannotReadBackups,
                          {displayName(file), {}, why, {root_.string()}});
    }
    const fs::path folder = folderFor(file);
    if (indexedKey(folder) != backupKeyOf(file).string()) {
        return {};
    }
    return entriesIn(folder);
}

SavedBackup BackupStore::save(const fs::path& file, const std::vector<std::uint8_t>& bytes) const {
    fs::path folder = folderFor(file);
    try {
        folder = makeFolderFor(file);
        const auto entries = entriesIn(folder);
        if (!entries.empty()) {
            try {
                if (files::readFileBytes(entries.front().path) == bytes) {
                    return {entries.front().path, false};
                }
            } catch (const FileError&) {
                // An unreadable newest copy is no reason to make none.
            }
        }
        BackupTime time = now();
        if (!entries.empty() && time <= entries.front().time) {
            time = entries.front().time + std::chrono::milliseconds(1); // a clock set back
        }
        while (somethingAt(folder / backupFileName(time))) {
            time += std::chrono::milliseconds(1);
        }
        const std::string name = backupFileName(time);
        saveWhole(folder, name, bytes);
        for (std::size_t i = kKeptPerFile - 1; i < entries.size(); ++i) {
            files::fileSystem().remove(entries[i].path); // a copy that stays is no failure
        }
        return {folder / name, true};
    } catch (const SaveFailure& failure) {
        throw BackupStoreError(ErrorId::CannotSaveBackup,
                          {displayName(file), {}, failure.reason, {folder.string()}});
    }
}


} // namespace relinkor
