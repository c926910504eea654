#pragma once
// The user's names for disks ("Gig stick", "Backup ZIP 2"): the one thing
// about volumes the user typed, so they are kept apart from the library's
// database (which a scan may rebuild) in the configuration folder, beside
// the drive folders' list: $XDG_CONFIG_HOME/relinkor/volumes, one ID=NAME a
// line, ID being the volume's key (core/library/VolumeIdentity.h,
// "uuid:4A1B-22C0"). As in the drive folders' list, blank lines and lines
// beginning with '#' are skipped, a line break is never written, and the
// file is replaced whole. A key may hold '=' (a label or a path does), so
// the ID escapes '\' as "\\" and '=' as "\="; the NAME is written as it is.
// A change re-reads the file and replaces it while it holds the lock on
// `volumes.lock` beside it, so two programs naming disks at once lose
// neither name.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::library {

struct VolumeName {
    std::string id;   // the volume's key
    std::string name; // not empty

    bool operator==(const VolumeName& other) const { return id == other.id && name == other.name; }
};

/// In the order of the file; an id at most once (the last line of it counts).
using VolumeNames = std::vector<VolumeName>;

/// The most the file may hold: names of some hundred disks are a few KiB.
inline constexpr std::size_t kLargestVolumeNames = 1024 * 1024;

/// How long a change waits for another program's change of the file.
inline constexpr std::chrono::milliseconds kVolumeNamesLockWait{5000};

/// $XDG_CONFIG_HOME/relinkor/volumes, or ~/.config/relinkor/volumes (the
/// drive folders' list's folder); nothing when neither names a folder.
std::optional<std::filesystem::path> volumeNamesFileOf(const char* xdgConfigHome, const char* home);

/// volumeNamesFileOf for this process's environment. Throws LibraryError
/// (NoVolumeNamesFolder) when there is none.
std::filesystem::path volumeNamesFile();

/// "uuid:4A1B-22C0=Gig stick", with the id's escapes. Throws LibraryError
/// (VolumeNameHasLineBreak) for a line break in the id or the name.
std::string volumeNameLine(const VolumeName& name);

/// Reads a line volumeNameLine wrote; nothing for a line that is not
/// ID=NAME with an id and a name.
std::optional<VolumeName> parseVolumeNameLine(std::string_view line);

/// The names kept in `file`; none when it does not exist. Throws
/// LibraryError: CannotReadVolumeNames (its reason), VolumeNamesLine (the
/// line's number) for a line it cannot read.
VolumeNames readVolumeNames(const std::filesystem::path& file);

/// The name of the volume `id`, if it has one.
std::optional<std::string> nameOf(const VolumeNames& names, std::string_view id);

/// Gives the volume `id` the name `name`, in place of any it had; an empty
/// name takes its name away (removeVolumeName). Throws
/// LibraryError (VolumeNameHasLineBreak, CannotSaveVolumeNames, and the
/// errors of readVolumeNames).
void setVolumeName(const std::filesystem::path& file, const std::string& id,
                   const std::string& name);

/// Takes the name of the volume `id` away; false when it had none (the
/// file is then left as it is). Throws as setVolumeName.
bool removeVolumeName(const std::filesystem::path& file, const std::string& id);

} // namespace relinkor::library
