#pragma once
// The Library window's words for what the library records: the states of
// roots and files, how long ago something happened, and the status line.

#include "core/library/LibraryRows.h"

#include <QString>
#include <cstdint>
#include <string>

namespace relinkor::ui {

/// "just now", "2 minutes ago", "3 hours ago", "5 days ago": from `then` to
/// `now` (seconds since 1970).
QString agoText(std::int64_t then, std::int64_t now);

/// A root's or file's recorded state in the user's language ("online",
/// "offline", "missing", "present", ...); a word it does not know as it is.
QString stateText(const std::string& state);

/// "1,464 UPS files, 212 on disks not plugged in, scanned 2 minutes ago".
QString statusText(const library::LibraryCounts& counts, std::int64_t now);

/// "last seen 3 days ago", or "never seen" without a time.
QString lastSeenText(const std::optional<std::int64_t>& seenAt, std::int64_t now);

} // namespace relinkor::ui
