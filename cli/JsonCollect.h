#pragma once
// The plan of a collect as JSON, the member "collect" of the file's object
// in `collect --dry-run --json`.

#include "core/drives/Collect.h"

#include <string>

namespace relinkor::cli {

/// {"target", "into", "files": each file needed with its status, where it
/// is and the memories and Disk Link Styles that need it, "bytes_needed",
/// "entries_needed", "free_bytes", "fits", "disks": the plan of disks,
/// "complete": whether the copy would leave DIR ready}.
std::string jsonCollectPlan(const CollectPlan& plan);

} // namespace relinkor::cli
