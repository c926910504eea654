#pragma once
// Records that exercise every rule of the export table, each with the row
// it must give; shared by the table tests and the workbook read-back.

#include "export/ExportTable.h"
#include "tests/support/UpsFixture.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace relinkor::testing {

struct ExportCase {
    std::string name;
    std::size_t record;
    void (*setUp)(UpsFixture& fixture, std::size_t record);
    ExportRow expected;
};

/// Test names show a case by its name.
inline void PrintTo(const ExportCase& exportCase, std::ostream* os) {
    *os << exportCase.name;
}

/// Cases whose texts any spreadsheet reader gives back as they are.
const std::vector<ExportCase>& exportCases();

/// Cases with control characters, undefined Windows-1252 bytes and text
/// that looks like the workbook format's own escapes.
const std::vector<ExportCase>& escapeCases();

/// The row of a record that no case touches.
ExportRow untouchedRow(std::size_t record);

/// A fixture with every case of `cases` applied.
UpsFixture fixtureWith(const std::vector<ExportCase>& cases);

} // namespace relinkor::testing
