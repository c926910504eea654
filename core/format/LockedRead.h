#pragma once
// A UPS file opened for a read that must not see an edit half done: it holds
// the shared lock that every edit's exclusive lock waits for, so that an edit
// in this program or another runs wholly before the read or wholly after it.

#include "core/files/FileSystem.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace relinkor {

/// Opens `path` for reading and takes the shared lock, waiting at most
/// `lockWait` for an edit that holds the file (zero: one attempt). A file
/// system that keeps no locks is read without one. The lock goes with the
/// file's close. Throws UpsError: Busy when an edit held the file for the
/// whole wait, CannotLock, Interrupted, and the failures of an open.
std::unique_ptr<files::File> openLockedForReading(const std::filesystem::path& path,
                                                  std::chrono::milliseconds lockWait);

} // namespace relinkor
