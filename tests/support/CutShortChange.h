#pragma once
// A file left as a kill between a change's writes leaves it: the store holds
// the copy from before and the change's record, the file only part of the
// change's bytes.

#include "core/backups/BackupStore.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace relinkor::testing {

/// Writes `before` to `path`, records in `store` its change to `after`
/// (named "Styles relink", a copy saved), then writes only the first half
/// of the bytes in which `after` differs (at least two must). Returns what
/// the file then holds.
std::vector<std::uint8_t> leaveChangeCutShort(const BackupStore& store,
                                              const std::filesystem::path& path,
                                              const std::vector<std::uint8_t>& before,
                                              const std::vector<std::uint8_t>& after);

} // namespace relinkor::testing
