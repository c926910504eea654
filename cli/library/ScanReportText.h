#pragma once
// A scan's report as relinkor-cli prints it: one line a root, then a line
// for each thing to tell (another disk inside a root, a folder not read, a
// file moved); or one JSON object.

#include "core/library/LibraryScan.h"

#include <ostream>
#include <string>

namespace relinkor::cli {

void printScanReport(std::ostream& out, const library::ScanReport& report);
std::string jsonScanReport(const library::ScanReport& report);

} // namespace relinkor::cli
