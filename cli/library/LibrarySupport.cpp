/*
 * Gives the subcommands one way to open the user's library file and to read the system clock in
 * whole seconds.
 */
#include "cli/library/LibrarySupport.h"

#include <ctime>

namespace relinkor::cli {

library::Database openUserLibrary() {
    return library::Database::open(library::userLibraryFile());
}

std::int64_t secondsNow() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace relinkor::cli
