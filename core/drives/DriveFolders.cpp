#include "core/drives/DriveFolders.h"

#include "core/drives/DriveError.h"
#include "core/files/ReplaceFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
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

std::string quoted(const fs::path& path) {
    return "\"" + path.u8string() + "\"";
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
        throw DriveError("\"" + std::string(text) +
                         "\" is not TARGET=DIR, such as Floppy=/mnt/floppy");
    }
    const std::string_view name = text.substr(0, equals);
    const std::string_view folder = text.substr(equals + 1);
    const auto code = linkTargetByName(name);
    if (!code) {
        throw DriveError("\"" + std::string(name) + "\" is none of the drives; use " +
                         targetNames());
    }
    if (folder.empty()) {
        throw DriveError("no folder is given after \"" + std::string(name) + "=\"");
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
        throw DriveError("There is no folder for the drive folders' list: neither "
                         "XDG_CONFIG_HOME nor HOME names one.");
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
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) {
        return {};
    }
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw DriveError("Cannot read the drive folders' list " + quoted(file) + ".");
    }
    DriveFolders folders;
    std::string line;
    for (std::size_t number = 1; std::getline(input, line); ++number) {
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
            throw DriveError(homeRelativeText(file) + ", line " + std::to_string(number) + ": " +
                             error.what() + ".");
        }
    }
    if (input.bad()) {
        throw DriveError("Cannot read the drive folders' list " + quoted(file) + ".");
    }
    return folders;
}

void saveDriveFolders(const fs::path& file, const DriveFolders& folders) {
    std::string text = kFileHeader;
    for (const DriveFolder& folder : folders) {
        const std::string line = driveFolderLine(folder);
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw DriveError("The folder " + quoted(folder.folder) +
                             " holds a line break and cannot be kept in the drive folders' list.");
        }
        text += line + "\n";
    }
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        throw DriveError("Cannot create the folder " + quoted(file.parent_path()) + ": " +
                         ec.message() + ".");
    }
    try {
        replaceFile(file, [&](const fs::path& temporary) {
            std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
            output << text;
            output.close();
            if (!output) {
                throw ReplaceError(ReplaceError::Step::Write, "the text could not be written");
            }
        });
    } catch (const ReplaceError& error) {
        throw DriveError("Cannot save the drive folders' list " + quoted(file) + ": " +
                         error.what() + ".");
    }
}

} // namespace relinkor
