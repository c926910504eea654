#pragma once
// The drive folders of a command: --drive TARGET=DIR (repeatable) and, for
// the commands that also take the kept list, --no-saved-drives; with them
// --song-extension EXT (repeatable), which narrows the files a song may be.
// Without --drive such a command uses the folders kept in
// $XDG_CONFIG_HOME/relinkor/drives and says so. Each folder is listed once
// for the whole command, however many files it looks them up for.

#include "core/drives/DriveCheck.h"
#include "core/drives/DriveFolders.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace relinkor::cli {

class DriveOptions {
public:
    /// Which folders a command takes without --drive.
    enum class Without {
        SavedFolders, // the kept list, unless --no-saved-drives
        None          // no folder: the command behaves as it does without drives
    };

    /// Declares the options on `command`; --song-extension when `songs`.
    void addTo(CLI::App& command, Without without, bool songs);

    /// True when --drive was given.
    bool given() const { return !given_.empty(); }

    /// The folders: those of --drive; else, for SavedFolders, the kept ones
    /// (read once, a note "drive folders from ~/.config/relinkor/drives" on
    /// `err` when there are any). Throws DriveError when the kept list
    /// cannot be read.
    const DriveFolders& folders(std::ostream& err);

    /// The folders for a look-up that needs them whatever the command does
    /// without --drive (--only-missing-on): those of --drive, else the kept
    /// ones, with the same note (and none with --no-saved-drives).
    const DriveFolders& foldersOrKept(std::ostream& err);

    /// folders(), each listed at its first use and shared by every file
    /// of the command after it. Throws as folders().
    const ReadDriveFolders& readFolders(std::ostream& err);

    /// foldersOrKept(), listed once as readFolders() is. Throws as folders().
    const ReadDriveFolders& readFoldersOrKept(std::ostream& err);

    /// The check's options: the song extensions given.
    CheckOptions checkOptions() const { return CheckOptions{songExtensions_}; }

private:
    Without without_ = Without::None;
    std::vector<std::string> given_;
    bool noSaved_ = false;
    std::vector<std::string> songExtensions_;
    std::optional<DriveFolders> folders_;
    std::optional<DriveFolders> kept_;
    FolderListings listings_;
    std::optional<ReadDriveFolders> read_;
    std::optional<ReadDriveFolders> readOrKept_;
};

} // namespace relinkor::cli
