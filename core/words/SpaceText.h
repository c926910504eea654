#pragma once
// The space a copy of the files a drive lacks needs, and the plan of disks
// that would hold them, in English: made from the plan's facts and the words
// of core/words/SpaceWords.

#include "core/drives/Collect.h"
#include "core/drives/DiskPlan.h"
#include "core/drives/DriveError.h"

#include <cstdint>
#include <string>
#include <vector>

namespace relinkor {

/// The sizes below a kilobyte are written in bytes, "700 bytes".
inline constexpr std::uint64_t kKilobyte = 1024;
/// A megabyte is 1,024,000 bytes, the unit the 1.44 MB floppy is named in.
inline constexpr std::uint64_t kMegabyte = 1000 * kKilobyte;

/// "1.38 MB", "512 KB", "700 bytes".
std::string sizeText(std::uint64_t bytes);

/// The memories and Disk Link Styles of a disk: "A11–A48, DLS 1–111". No
/// word of it is translated.
std::string diskRangesText(const PlannedDisk& disk);

/// "disk 1: A11–A48, 14 files, 1.38 MB" (with "DLS 1–111" when it holds
/// Disk Link Styles), one line a disk.
std::vector<std::string> diskPlanLines(const std::vector<PlannedDisk>& disks);

/// Why the files do not fit, then the plan of disks that would hold them.
std::vector<std::string> spaceLines(const CollectPlan& plan);

/// The failure of a plan whose files do not fit (FilesDoNotFit), with its
/// space lines.
DriveError filesDoNotFitError(const CollectPlan& plan);

} // namespace relinkor
