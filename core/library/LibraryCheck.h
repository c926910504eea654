#pragma once
// The check of the library when the Library window opens it: quick_check,
// and a database that fails it moved aside (ScanSession's
// moveAsideAndRebuild) and opened afresh, for the next scan to fill.

#include "core/errors/Error.h"

#include <optional>

namespace relinkor::library {

class Database;

/// Checks `db` (quick_check). A database that fails is moved aside and a new
/// one opened in its place; the message saying so (LibraryMovedAsideAtOpen)
/// is returned then, nothing otherwise. Throws LibraryError.
std::optional<Error> checkAtOpen(std::optional<Database>& db);

} // namespace relinkor::library
