#pragma once
// What the library's subcommands share: the user's library opened, and the
// time now in the library's seconds.

#include "core/library/LibraryDatabase.h"

#include <cstdint>

namespace relinkor::cli {

library::Database openUserLibrary();
std::int64_t secondsNow();

} // namespace relinkor::cli
