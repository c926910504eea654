#pragma once
// A content's memories and Disk Link Styles as the library keeps them, made
// into the table the drive check reads (names, links and tempos; the
// library keeps no record's own equalizer, so those stay zero).

#include "core/format/PerformanceTable.h"

#include <cstdint>

namespace relinkor::library {

class Database;

PerformanceTable storedTableOf(Database& db, std::int64_t content);

} // namespace relinkor::library
