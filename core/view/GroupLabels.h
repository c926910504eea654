#pragma once
// The labels of the 192 Performance Memories: A11 ... A88, B11 ... C88.

#include "core/format/UpsLayout.h"

#include <array>
#include <string>

namespace relinkor {

using GroupLabels = std::array<std::string, layout::kRecordCount>;

/// Label r is the bank letter (A for records 0-63, B, C) and two digits 1-8.
const GroupLabels& groupLabels();

} // namespace relinkor
