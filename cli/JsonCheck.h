#pragma once
// The drive check of one file as JSON, the member "check" of the file's
// object in `check --json`.

#include "core/drives/DriveCheck.h"

#include <string>

namespace relinkor::cli {

/// {"items": each item listed (with `all`, every one; else the problems),
/// "unused": the unused style files, "summary": the summary line,
/// "problems": whether anything checked would not play}.
std::string jsonCheck(const DriveCheckReport& report, bool all);

} // namespace relinkor::cli
