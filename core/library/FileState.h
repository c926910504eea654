#pragma once
// The states of a file the library knows, and their words in the database
// and in relinkor-cli's output.

#include <array>
#include <optional>
#include <string_view>

namespace relinkor::library {

enum class FileState {
    Present,    // there, and what the library holds of it is its content
    Changed,    // there, and read again at the last scan: its content had changed
    Missing,    // not found by a finished walk of its root on its mounted disk
    Offline,    // its disk is not mounted (or not recognised): nothing was read
    Unreadable, // the system refused to open or read it
    NotUps,     // no UPS file: another signature, a special file, far too large
    Incomplete, // the signature of a UPS file, but cut short
    Busy        // an edit held it, or it changed while it was read: read at the next scan
};

inline constexpr std::array<FileState, 8> kFileStates{
    FileState::Present,    FileState::Changed, FileState::Missing,    FileState::Offline,
    FileState::Unreadable, FileState::NotUps,  FileState::Incomplete, FileState::Busy};

/// "present", "changed", "missing", "offline", "unreadable", "not_ups",
/// "incomplete", "busy".
std::string_view fileStateWord(FileState state);
std::optional<FileState> fileStateOfWord(std::string_view word);

} // namespace relinkor::library
