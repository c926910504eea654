#include "core/drives/DriveFolders.h"

#include "core/drives/DriveError.h"
#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"
#include "core/files/ReplaceFile.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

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

/// Creates `folder` and the folders above it that are missing, for the
/// user alone (as the configuration folder is).
std::error_code createFolders(const fs::path& folder) {
    files::FileInfo seen;
    if (const auto error = files::fileSystem().info(folder, seen)) {
        return error;
    }
    if (seen.type != files::EntryType::Missing || folder == folder.parent_path()) {
        return {};
    }
    if (const auto error = createFolders(folder.parent_path())) {
        return error;
    }
    return files::fileSystem().createFolder(folder, 0700);
}

} // namespace

std::vector<fs::path> foldersOf(const DriveFolders& folders, LinkCode target) {
    std::vector<fs::path> found;
    for (const DriveFolder& folder : folders) {
        if (folder.target == target) {
            found.push_back(folder.folder);
        }
    }
    return found;
}

bool addDriveFolder(DriveFolders& folders, LinkCode target, const fs::path& folder) {
    const DriveFolder added{target, folder};
    if (std::find(folders.begin(), folders.end(), added) != folders.end()) {
        return false;
    }
    folders.push_back(added);
    return true;
}

bool removeDriveFolder(DriveFolders& folders, LinkCode target, const fs::path& folder) {
    const auto end = std::remove(folders.begin(), folders.end(), DriveFolder{target, folder});
    const bool removed = end != folders.end();
    folders.erase(end, folders.end());
    return removed;
}

DriveFolder parseDriveFolder(std::string_view text) {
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
    return DriveFolder{*code, fs::u8path(folder)};
}

std::string driveFolderLine(const DriveFolder& folder) {
    return std::string(targetNameOf(folder.target)) + "=" + folder.folder.u8string();
}

std::optional<fs::path> driveFoldersFileOf(const char* xdgConfigHome, const char* home) {
    fs::path config;
    if (xdgConfigHome != nullptr && fs::path(xdgConfigHome).is_absolute()) {
        config = xdgConfigHome;
    } else if (home != nullptr && *home != '\0') {
        config = fs::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return config / "relinkor" / "drives";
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
    std::string text;
    try {
        const auto bytes = files::readFileBytes(file);
        text.assign(bytes.begin(), bytes.end());
    } catch (const Error& error) {
        throw DriveError(ErrorId::CannotReadDriveList,
                         ErrorArgs{about.file, {}, error.args().reason});
    }
    DriveFolders folders;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        try {
            const DriveFolder folder = parseDriveFolder(line);
            addDriveFolder(folders, folder.target, folder.folder);
        } catch (const DriveError& error) {
            throw DriveError(ErrorId::DriveListLine,
                             ErrorArgs{about.file, {}, error.what(), {std::to_string(number)}});
        }
    }
    return folders;
}

void saveDriveFolders(const fs::path& file, const DriveFolders& folders) {
    std::string text = kFileHeader;
    for (const DriveFolder& folder : folders) {
        const std::string line = driveFolderLine(folder);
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
    if (const auto error = createFolders(file.parent_path())) {
        fail("cannot create its folder: " + error.message());
    }
    try {
        replaceFileBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    } catch (const ReplaceError& error) {
        fail(error.what());
    }
}

} // namespace relinkor
