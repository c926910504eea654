#pragma once
// The library's tables: what is known of every UPS file and drive folder the
// user has added, kept in one SQLite database. The schema is numbered by
// `PRAGMA user_version`; each step from one number to the next is one entry
// of the migrations, so an older database is brought up to date when a newer
// program opens it.

#include <cstddef>
#include <string_view>

namespace relinkor::library {

/// The schema this program writes (`PRAGMA user_version`).
inline constexpr int kSchemaVersion = 1;

/// The statements that bring a database of version `from` to `from + 1`
/// (`from` is 0 for a new, empty database). Empty for any other `from`.
std::string_view migrationFrom(int from);

} // namespace relinkor::library
