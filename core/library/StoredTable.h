#pragma once
// A content's memories and Disk Link Styles as the library keeps them, made
// into the table the drive check reads (names, links and tempos; the
// library keeps no record's own equalizer, so those stay zero).

#include "core/format/PerformanceTable.h"
#include "core/library/LibraryDatabase.h"

#include <cstdint>

namespace relinkor::library {

/// Reads the tables of many contents through statements prepared once.
class StoredTables {
public:
    explicit StoredTables(Database& db);
    PerformanceTable of(std::int64_t content);

private:
    Statement memories_;
    Statement entries_;
};

PerformanceTable storedTableOf(Database& db, std::int64_t content);

} // namespace relinkor::library
