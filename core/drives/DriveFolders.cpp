/*
 * Keeps the list of drive folders: reads it from a text file, changes it in memory and writes it
 * back whole. Two entries are the same when their targets and their folderKey() texts agree, a
 * rule that adding, removing and reading share. changeDriveFolders() is the way to edit the stored
 * list, since it holds the lock from the read to the save; readDriveFolders() and
 * saveDriveFolders() take no lock themselves. Errors thrown by the file layer are caught here and
 * passed on as DriveError, with the list's path in the message.
 */
#include "core/drives/DriveFolders.h"

#include "core/drives/DriveError.h"
#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"
#include "core/files/ListLock.h"
#include "core/files/PrivateFolders.h"
#include "core/files/ReplaceFile.h"
#include "core/files/UserFolders.h"
#include "core/view/PrintableText.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileHeader =
    "# Drive folders of Zarnu Relinkor: TARGET=DIR, one a line. A folder stands for the root\n"
    "# of a disk that the target (ID0 ... ID6, ZIP, Floppy) plays from.\n";

std::string targetNames() {
    std::string text;
    for (std::size_t i = 0; i < kLinkTargets.size(); ++i) {
        if (i > 0) {
            text += i + 1 == kLinkTargets.size() ? " or " : ", ";
        }
        text += kLinkTargets[i].name;
    }
    return text;
}

std::string_view targetNameOf(LinkCode code) {
    for (const auto& target : kLinkTargets) {
        if (target.code == code) {
            return target.name;
        }
    }
    return {};
}

/// The folder as sameDriveFolder compares it: its root and its names, without
/// empty names and "." steps, one '/' between them.
std::string folderKey(std::string_view folder) {
    // Works on the text alone, so symbolic links are not followed and ".." stays as a name.
    // "/mnt//zip/./" gives "/mnt/zip", while "mnt/zip" keeps a key of its own, as only a leading
    // '/' sets the root.
    std::string key = folder.substr(0, 1) == "/" ? "/" : "";
    key.reserve(folder.size());
    while (!folder.empty()) {
        // When no slash is left, find() gives npos; the two min() calls then take the rest as the
        // last name and empty the view, which ends the loop.
        const std::size_t slash = std::min(folder.find('/'), folder.size());
        const std::string_view name = folder.substr(0, slash);
        folder.remove_prefix(std::min(slash + 1, folder.size()));
        if (name.empty() || name == ".") {
            continue;
        }
        // The root '/' already ends the key, so the first name after it gets no second slash.
        if (!key.empty() && key.back() != '/') {
            key += '/';
        }
        key += name;
    }
    return key;
}

/// A line's target and its folder's text, read as parseDriveFolder reads it.
struct DriveFolderText {
    LinkCode target;
    // A view into the parsed text, which must outlive it.
    std::string_view folder;
};

DriveFolderText parseDriveFolderText(std::string_view text) {
    // Splits at the first '=', so the folder may hold more of them: "ZIP=/a=b" gives the folder
    // "/a=b". Nothing is trimmed, so a space beside the '=' belongs to the name or the folder.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        throw DriveError(ErrorId::NotDriveFolder, ErrorArgs{{}, {}, {}, {std::string(text)}});
    }
    const std::string name(text.substr(0, equals));
    const std::string_view folder = text.substr(equals + 1);
    const auto code = linkTargetByName(name);
    if (!code) {
        throw DriveError(ErrorId::UnknownDrive, ErrorArgs{{}, {}, {}, {name, targetNames()}});
    }
    if (folder.empty()) {
        throw DriveError(ErrorId::NoFolderForDrive, ErrorArgs{{}, {}, {}, {name}});
    }
    return DriveFolderText{*code, folder};
}

DriveError listTooLarge(const std::string& shown, std::uintmax_t size) {
    return DriveError(
        ErrorId::DriveListTooLarge,
        ErrorArgs{shown,
                  {},
                  {},
                  {std::to_string(size), std::to_string(kLargestDriveList / 1024 / 1024)}});
}

/// The whole text of the list, of at most kLargestDriveList bytes: a larger
/// one is refused by its size before it is read, or once the bytes past the
/// limit are read, where the system does not tell its size.
std::string readListText(const fs::path& file, const std::string& shown) {
    std::unique_ptr<files::File> open;
    try {
        open = files::openForReading(file);
    } catch (const FileError& error) {
        if (error.id() == ErrorId::IsFolder) {
            throw DriveError(ErrorId::DriveListIsFolder, ErrorArgs{shown, {}, {}});
        }
        if (error.id() == ErrorId::NotRegularFile) {
            throw DriveError(ErrorId::DriveListNotRegular, ErrorArgs{shown, {}, {}});
        }
        throw DriveError(ErrorId::CannotReadDriveList, ErrorArgs{shown, {}, error.args().reason});
    }
    files::FileInfo info;
    if (const auto error = open->info(info)) {
        throw DriveError(ErrorId::CannotReadDriveList, ErrorArgs{shown, {}, error.message()});
    }
    if (info.size > kLargestDriveList) {
        throw listTooLarge(shown, info.size);
    }
    std::vector<std::uint8_t> bytes;
    try {
        // Asks for one byte more than the limit: exactly kLargestDriveList bytes are allowed, and
        // the extra byte shows that there is more.
        bytes = files::readBytes(*open, shown, 0, kLargestDriveList + 1);
    } catch (const FileError& error) {
        throw DriveError(ErrorId::CannotReadDriveList, ErrorArgs{shown, {}, error.args().reason});
    }
    if (bytes.size() > kLargestDriveList) {
        // The size told by the system may be below the number of bytes read, so the message gives
        // the larger of the two.
        throw listTooLarge(shown, std::max<std::uintmax_t>(info.size, bytes.size()));
    }
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

bool sameDriveFolder(const DriveFolder& a, const DriveFolder& b) {
    return a.target == b.target && folderKey(a.folder.native()) == folderKey(b.folder.native());
}

std::vector<fs::path> foldersOf(const DriveFolders& folders, LinkCode target) {
    std::vector<fs::path> found;
    for (const DriveFolder& folder : folders) {
        if (folder.target == target) {
            found.push_back(folder.folder);
        }
    }
    return found;
}

// The spelling already listed is kept when the same folder is given in another form. The result
// says whether the list changed, so a `change` function for changeDriveFolders() can return it as
// it is.
bool addDriveFolder(DriveFolders& folders, LinkCode target, const fs::path& folder) {
    const DriveFolder added{target, folder};
    const auto same = [&](const DriveFolder& kept) { return sameDriveFolder(kept, added); };
    if (std::any_of(folders.begin(), folders.end(), same)) {
        return false;
    }
    folders.push_back(added);
    return true;
}

bool removeDriveFolder(DriveFolders& folders, LinkCode target, const fs::path& folder) {
    const DriveFolder removing{target, folder};
    const auto end = std::remove_if(folders.begin(), folders.end(), [&](const DriveFolder& kept) {
        return sameDriveFolder(kept, removing);
    });
    // Must be worked out before erase(), which invalidates `end`.
    const bool removed = end != folders.end();
    folders.erase(end, folders.end());
    return removed;
}

DriveFolder parseDriveFolder(std::string_view text) {
    const DriveFolderText line = parseDriveFolderText(text);
    return DriveFolder{line.target, fs::u8path(line.folder)};
}

std::string driveFolderLine(const DriveFolder& folder) {
    return std::string(targetNameOf(folder.target)) + "=" + folder.folder.u8string();
}

std::optional<fs::path> driveFoldersFileOf(const char* xdgConfigHome, const char* home) {
    const auto config = files::configHomeOf(xdgConfigHome, home);
    if (!config) {
        return std::nullopt;
    }
    return *config / "relinkor" / "drives";
}

fs::path driveFoldersFile() {
    const auto file = driveFoldersFileOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!file) {
        throw DriveError(ErrorId::NoDriveListFolder, ErrorArgs{});
    }
    return *file;
}

std::string homeRelativeText(const fs::path& path) {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        // Compares names only. With HOME "/home/u", "/home/u/a" becomes "~/a"; "/home/v/a" gives
        // "../v/a" and is shown in full, as is a path that cannot be made relative, where the
        // result is empty.
        const fs::path relative = path.lexically_relative(fs::path(home));
        if (!relative.empty() && *relative.begin() != "..") {
            return "~/" + relative.u8string();
        }
    }
    return path.u8string();
}

DriveFolders readDriveFolders(const fs::path& file) {
    const ErrorArgs about{homeRelativeText(file), {}, {}};
    files::FileInfo seen;
    if (const auto error = files::fileSystem().linkInfo(file, seen)) {
        throw DriveError(ErrorId::CannotReadDriveList, ErrorArgs{about.file, {}, error.message()});
    }
    if (seen.type == files::EntryType::Missing) {
        return {};
    }
    const std::string text = readListText(file, about.file);
    DriveFolders folders;
    std::unordered_set<std::string> listed;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without '\n' ends at the end of the text, and `start` then passes it, which
        // ends the loop. Blank and comment lines are numbered too, so the number in a message is
        // the line's place in the file.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Stands before the comment test, so an overlong comment is refused too, and outside the
        // try below, so its error is not wrapped in DriveListLine.
        if (line.size() > kLongestDriveListLine) {
            throw DriveError(ErrorId::DriveListLineTooLong,
                             ErrorArgs{about.file,
                                       {},
                                       {},
                                       {std::to_string(number), std::to_string(line.size()),
                                        std::to_string(kLongestDriveListLine / 1024)}});
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // One faulty line fails the whole read, so changeDriveFolders() never saves a list from
        // which that line was dropped.
        try {
            const DriveFolderText folder = parseDriveFolderText(line);
            // The target leads the key as one character, so a folder may be listed for two
            // targets. A repeat for the same target is passed over and the first spelling stays.
            const std::string key = static_cast<char>(folder.target) + folderKey(folder.folder);
            if (listed.insert(key).second) {
                folders.push_back(DriveFolder{folder.target, fs::u8path(folder.folder)});
            }
        } catch (const DriveError& error) {
            // The line is the list's own text: a control character in it
            // must not steer the terminal the message is shown on.
            throw DriveError(
                ErrorId::DriveListLine,
                ErrorArgs{about.file, {}, printableText(error.what()), {std::to_string(number)}});
        }
    }
    return folders;
}

void saveDriveFolders(const fs::path& file, const DriveFolders& folders) {
    // The text is complete before the disk is touched, so a refused folder leaves the old list as
    // it was. It holds just the header and `folders`: comments added to the file by hand are not
    // carried over.
    std::string text = kFileHeader;
    for (const DriveFolder& folder : folders) {
        const std::string line = driveFolderLine(folder);
        // On the next read a '\n' would split the line in two, and a '\r' at its end would be cut
        // off as part of the line end.
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw DriveError(ErrorId::FolderNameHasLineBreak,
                             ErrorArgs{{}, {}, {}, {folder.folder.u8string()}});
        }
        text += line + "\n";
    }
    auto fail = [&](const std::string& reason) {
        throw DriveError(ErrorId::CannotSaveDriveList,
                         ErrorArgs{homeRelativeText(file), {}, reason});
    };
    if (const auto error = files::createPrivateFolders(file.parent_path())) {
        fail("cannot create its folder: " + error.message());
    }
    try {
        replaceFileBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    } catch (const ReplaceError& error) {
        fail(error.what());
    }
}

DriveFolders changeDriveFolders(const fs::path& file,
                                const std::function<bool(DriveFolders&)>& change,
                                std::chrono::milliseconds wait) {
    std::string whyNot;
    // Held until the function returns, so that another change made through here cannot fall
    // between the read and the save and be lost.
    const auto lock = files::lockList(file, wait, whyNot);
    if (!lock) {
        throw DriveError(ErrorId::CannotSaveDriveList,
                         ErrorArgs{homeRelativeText(file), {}, whyNot});
    }
    DriveFolders folders = readDriveFolders(file);
    // When `change` returns false nothing is written, yet the folders returned hold whatever it
    // did to them. An exception from it leaves the file untouched too.
    if (change(folders)) {
        saveDriveFolders(file, folders);
    }
    return folders;
}

} // namespace relinkor
