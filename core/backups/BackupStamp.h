#pragma once
// A backup's name is the moment it was made, in UTC to the millisecond:
// "20261231-092121-123.ups". Names sort in the order the backups were made,
// whatever the time zone or the clock change of the day.

#include <chrono>
#include <optional>
#include <string>

namespace relinkor {

using BackupTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

/// The file name of a backup made at `time`.
std::string backupFileName(BackupTime time);

/// The moment a backup file name stands for; nothing when `name` is not one.
std::optional<BackupTime> backupTimeOfName(const std::string& name);

/// The moment as the user reads it: ISO 8601 in local time to the second,
/// with its offset from UTC: "2026-12-31T10:21:21+01:00".
std::string localTimeText(BackupTime time);

/// The moment in ISO 8601, local time to the millisecond with its offset
/// from UTC: "2026-12-31T10:21:21.123+01:00".
std::string isoTimeText(BackupTime time);

} // namespace relinkor
