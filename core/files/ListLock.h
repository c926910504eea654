#pragma once
// The lock a small list of the user's (the drive folders, the disks' names)
// is changed under: an exclusive lock on "NAME.lock" beside the list's file
// "NAME", held while the list is read again, changed and replaced whole, so
// that two programs changing the list at once lose neither change. The lock
// file itself stays empty and is never removed (removing it would let two
// holders lock two different files).

#include "core/files/FileSystem.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace relinkor::files {

/// The lock's file beside `list`: "drives" -> "drives.lock".
std::filesystem::path listLockFile(const std::filesystem::path& list);

/// Creates the list's folder (private) and takes the lock beside `list`,
/// waiting up to `wait` for another holder. The lock goes with the returned
/// file; nothing is returned when it cannot be taken, and `whyNot` then says
/// why ("another program is changing it").
std::unique_ptr<File> lockList(const std::filesystem::path& list, std::chrono::milliseconds wait,
                               std::string& whyNot);

} // namespace relinkor::files
