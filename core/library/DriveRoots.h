#pragma once
// The library's drive roots are the drive folders of the drive check: one
// list for the drive check, the window and the library.

#include "core/drives/DriveFolders.h"

#include <cstdint>

namespace relinkor::library {

class Database;

/// Adds a drive root for each of `folders` the library does not have yet;
/// how many were added. Call inside a transaction.
int syncDriveRoots(Database& db, const DriveFolders& folders, std::int64_t now);

} // namespace relinkor::library
