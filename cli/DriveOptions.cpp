/*
 * Adds the drive options to a command and works out which folders apply when they are first
 * needed. addTo must run first, because the choice it stores decides whether the kept list may be
 * used. The validators refuse bad text during the parse; the getters are for after it. Each getter
 * builds its answer once and keeps it, so later calls repeat neither the work nor the note on
 * `err`.
 */
#include "cli/DriveOptions.h"

#include "core/drives/DriveError.h"

namespace relinkor::cli {

namespace {

CLI::Validator driveFolderValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            try {
                // Parsed only to see whether it throws; folders parses the text again for its
                // value.
                parseDriveFolder(value);
            } catch (const DriveError& error) {
                return error.what();
            }
            return {};
        },
        "", "drive folder");
}

CLI::Validator extensionValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // One leading dot is allowed: ".MID" is tested as "MID", while "." and "tar.gz" are
            // refused. The value itself is not changed, so the dot stays in it.
            const std::string bare = value.rfind('.', 0) == 0 ? value.substr(1) : value;
            if (bare.empty() || bare.find_first_of("./") != std::string::npos) {
                return "\"" + value + "\" is not an extension such as MID";
            }
            return {};
        },
        "", "extension");
}

/// The kept list, with a note on `err` that it is used when it names any folder.
DriveFolders keptFolders(std::ostream& err) {
    const std::filesystem::path file = driveFoldersFile();
    DriveFolders folders = readDriveFolders(file);
    if (!folders.empty()) {
        err << "drive folders from " << homeRelativeText(file) << '\n';
    }
    return folders;
}

} // namespace

void DriveOptions::addTo(CLI::App& command, Without without, bool songs) {
    without_ = without;
    const std::string onlyGiven =
        without == Without::None
            ? ". Before a relink only these folders are checked, never the kept list "
              "(~/.config/relinkor/drives)"
            : "";
    // Without allow_extra_args(false), a repeatable option would also take the plain words after
    // its value, such as file names.
    command
        .add_option("--drive", given_,
                    "A folder that holds what TARGET holds (a mounted disk, or a copy of one); "
                    "repeatable, several for one TARGET too" +
                        onlyGiven)
        ->type_name("TARGET=DIR")
        ->allow_extra_args(false)
        ->check(driveFolderValidator());
    // Every command with --drive takes --no-saved-drives, so that one line of
    // a script works for each of them.
    command.add_flag("--no-saved-drives", noSaved_,
                     without == Without::SavedFolders
                         ? "Without --drive, use no folder of the kept list "
                           "(~/.config/relinkor/drives)"
                         : "Use no folder of the kept list for --only-missing-on; the check "
                           "before a relink never uses it anyway");
    if (songs) {
        command
            .add_option("--song-extension", songExtensions_,
                        "Take only song files of this extension (MID, KAR, ...); repeatable")
            ->type_name("EXT")
            ->allow_extra_args(false)
            ->check(extensionValidator());
    }
}

const DriveFolders& DriveOptions::folders(std::ostream& err) {
    // An empty list is remembered too, since the optional is set whatever it holds.
    if (folders_) {
        return *folders_;
    }
    DriveFolders folders;
    // Folders given with --drive replace the kept list; the two are not merged.
    if (given()) {
        for (const std::string& text : given_) {
            const DriveFolder folder = parseDriveFolder(text);
            addDriveFolder(folders, folder.target, folder.folder);
        }
    } else if (without_ == Without::SavedFolders && !noSaved_) {
        folders = keptFolders(err);
    }
    folders_ = std::move(folders);
    return *folders_;
}

const ReadDriveFolders& DriveOptions::readFolders(std::ostream& err) {
    if (!read_) {
        read_.emplace(folders(err), listings_);
    }
    return *read_;
}

const ReadDriveFolders& DriveOptions::readFoldersOrKept(std::ostream& err) {
    if (!readOrKept_) {
        readOrKept_.emplace(foldersOrKept(err), listings_);
    }
    return *readOrKept_;
}

const DriveFolders& DriveOptions::foldersOrKept(std::ostream& err) {
    // With SavedFolders, folders already falls back to the kept list. Otherwise that list goes
    // into kept_, apart from folders_: with Without::None and no --drive, folders stays empty
    // while this gives the kept list, or nothing under --no-saved-drives.
    if (given() || without_ == Without::SavedFolders) {
        return folders(err);
    }
    if (!kept_) {
        kept_ = noSaved_ ? DriveFolders() : keptFolders(err);
    }
    return *kept_;
}

} // namespace relinkor::cli
