/*
 * Keeps the user's disk names in a small text file. Both functions that change it go through
 * changeNames, which takes the lock, reads the file afresh, lets a callback edit the vector and
 * saves it only when the callback returns true. Nothing is cached between calls, so a vector
 * returned earlier does not follow later changes. volumeNameLine and parseVolumeNameLine are the
 * two directions of one line format and have to change together.
 */
#include "core/library/VolumeNames.h"

#include "core/drives/DriveFolders.h"
#include "core/files/FileAccess.h"
#include "core/files/FileError.h"
#include "core/files/FileSystem.h"
#include "core/files/ListLock.h"
#include "core/files/ReplaceFile.h"
#include "core/library/LibraryDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace relinkor::library {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileHeader =
    "# Names of disks of Zarnu Relinkor: ID=NAME, one a line. ID is the disk's id as\n"
    "# relinkor-cli library volumes lists it; '=' and '\\' in it are written \\= and \\\\.\n";

// Puts a backslash before '\' and '=' so that the first bare '=' on a line is the separator: the
// id label:A=B is written label:A\=B. The name needs no such step, since everything after the
// separator belongs to it.
std::string escapedId(std::string_view id) {
    std::string out;
    for (const char c : id) {
        if (c == '\\' || c == '=') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

[[noreturn]] void cannotSave(const fs::path& file, const std::string& reason) {
    throw LibraryError(ErrorId::CannotSaveVolumeNames,
                       ErrorArgs{homeRelativeText(file), {}, reason});
}

std::string readText(const fs::path& file) {
    const std::string shown = homeRelativeText(file);
    try {
        const auto open = files::openForReading(file);
        files::FileInfo info;
        if (const auto error = open->info(info)) {
            throw LibraryError(ErrorId::CannotReadVolumeNames,
                               ErrorArgs{shown, {}, error.message()});
        }
        if (info.size > kLargestVolumeNames) {
            throw LibraryError(ErrorId::CannotReadVolumeNames,
                               ErrorArgs{shown, {}, "it holds more than 1 MiB"});
        }
        const auto bytes = files::readBytes(*open, shown, 0, kLargestVolumeNames);
        return std::string(bytes.begin(), bytes.end());
    } catch (const FileError& error) {
        throw LibraryError(ErrorId::CannotReadVolumeNames,
                           ErrorArgs{shown, {}, error.args().reason});
    }
}

void save(const fs::path& file, const VolumeNames& names) {
    // The whole text is built before the file is touched, so a line break that volumeNameLine
    // refuses leaves the old file in place. Only the header and the names are written; comments
    // and blank lines added by hand are not carried over.
    std::string text = kFileHeader;
    for (const VolumeName& name : names) {
        text += volumeNameLine(name) + "\n";
    }
    try {
        replaceFileBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    } catch (const ReplaceError& error) {
        cannotSave(file, error.what());
    }
}

/// Runs `change` on the names as the file holds them now, while holding the
/// lock beside it, and saves what it returns true for.
void changeNames(const fs::path& file, const std::function<bool(VolumeNames&)>& change) {
    std::string whyNot;
    const auto lock = files::lockList(file, kVolumeNamesLockWait, whyNot);
    if (!lock) {
        cannotSave(file, whyNot);
    }
    // Read only once the lock is held: names read earlier could miss another program's change, and
    // saving them would undo it. The lock stays in scope until save has returned.
    VolumeNames names = readVolumeNames(file);
    if (change(names)) {
        save(file, names);
    }
}

} // namespace

std::optional<fs::path> volumeNamesFileOf(const char* xdgConfigHome, const char* home) {
    const auto drives = driveFoldersFileOf(xdgConfigHome, home);
    return drives ? std::optional<fs::path>(drives->parent_path() / "volumes") : std::nullopt;
}

fs::path volumeNamesFile() {
    const auto file = volumeNamesFileOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!file) {
        throw LibraryError(ErrorId::NoVolumeNamesFolder, ErrorArgs{});
    }
    return *file;
}

std::string volumeNameLine(const VolumeName& name) {
    const std::string line = escapedId(name.id) + "=" + name.name;
    // Either character would break the line when it is read back, since the reader splits at line
    // feeds and strips a trailing carriage return.
    if (line.find_first_of("\r\n") != std::string::npos) {
        throw LibraryError(ErrorId::VolumeNameHasLineBreak, ErrorArgs{{}, {}, {}, {name.id}});
    }
    return line;
}

// Collects the id up to the first bare '=' and takes the rest of the line as the name. The line
// a\=b=c=d gives the id a=b and the name c=d.
std::optional<VolumeName> parseVolumeNameLine(std::string_view line) {
    VolumeName name;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '=') {
            name.name = std::string(line.substr(i + 1));
            if (name.id.empty() || name.name.empty()) {
                return std::nullopt;
            }
            return name;
        }
        if (line[i] == '\\') {
            // A backslash may stand only before another backslash or '='; before anything else, or
            // at the end, the line is refused.
            if (i + 1 == line.size() || (line[i + 1] != '\\' && line[i + 1] != '=')) {
                return std::nullopt;
            }
            ++i;
        }
        name.id += line[i];
    }
    return std::nullopt; // no '='
}

VolumeNames readVolumeNames(const fs::path& file) {
    files::FileInfo seen;
    if (const auto error = files::fileSystem().linkInfo(file, seen)) {
        throw LibraryError(ErrorId::CannotReadVolumeNames,
                           ErrorArgs{homeRelativeText(file), {}, error.message()});
    }
    if (seen.type == files::EntryType::Missing) {
        return {};
    }
    const std::string text = readText(file);
    VolumeNames names;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto name = parseVolumeNameLine(line);
        if (!name) {
            throw LibraryError(ErrorId::VolumeNamesLine,
                               ErrorArgs{homeRelativeText(file), {}, {}, {std::to_string(number)}});
        }
        // A later line for the same id wins and takes its own place in the order: a=X, b=Y, a=Z
        // gives b=Y, a=Z.
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&](const VolumeName& kept) { return kept.id == name->id; }),
                    names.end());
        names.push_back(std::move(*name));
    }
    return names;
}

std::optional<std::string> nameOf(const VolumeNames& names, std::string_view id) {
    for (const VolumeName& name : names) {
        if (name.id == id) {
            return name.name;
        }
    }
    return std::nullopt;
}

void setVolumeName(const fs::path& file, const std::string& id, const std::string& name) {
    if (id.empty()) {
        cannotSave(file, "a disk's id is empty");
    }
    if (name.empty()) {
        removeVolumeName(file, id);
        return;
    }
    const VolumeName named{id, name};
    volumeNameLine(named); // refused before anything is read or locked
    changeNames(file, [&](VolumeNames& names) {
        const auto kept = std::find_if(names.begin(), names.end(),
                                       [&](const VolumeName& old) { return old.id == id; });
        // A renamed disk keeps its place in the file; a new one goes to the end.
        if (kept != names.end()) {
            kept->name = name;
        } else {
            names.push_back(named);
        }
        return true;
    });
}

bool removeVolumeName(const fs::path& file, const std::string& id) {
    bool removed = false;
    changeNames(file, [&](VolumeNames& names) {
        const auto end = std::remove_if(names.begin(), names.end(),
                                        [&](const VolumeName& kept) { return kept.id == id; });
        // Compared before erase, which moves the vector's end. When nothing matched, the callback
        // returns false and the file is not rewritten.
        removed = end != names.end();
        names.erase(end, names.end());
        return removed;
    });
    return removed;
}

} // namespace relinkor::library
