#pragma once
// A compare of two UPS files as JSON: the one object of `diff --json`.

#include "cli/FieldsOption.h"
#include "core/compare/UpsCompare.h"

#include <string>

namespace relinkor::cli {

/// {"path": A as given, "other_path": B, "same_file": false, "same",
/// "differences": each differing field `fields` holds, with both values;
/// "other_bytes": each region's count of differing bytes no field names;
/// "lengths", "counts"}. `a` and `b` are the files' bytes.
std::string jsonComparison(const std::string& pathA, const std::string& pathB,
                           const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                           const UpsComparison& comparison, const FieldsOption& fields);

/// The object for two paths of one file: nothing is compared.
std::string jsonSameFile(const std::string& pathA, const std::string& pathB);

} // namespace relinkor::cli
