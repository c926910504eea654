#pragma once
// The planned bytes of a change, gathered into runs of adjacent offsets, so
// that each run reaches the file in one write. A run holds planned bytes
// only: bytes between two planned ones are never written.

#include "core/edit/BytePatch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace relinkor {

struct ByteRun {
    std::size_t offset;              // of the first byte
    std::vector<std::uint8_t> bytes; // the values from `offset` on
};

/// The runs of `patches`, by rising offset; a byte planned twice has the
/// value planned last, as writing the patches in order would leave it.
std::vector<ByteRun> byteRunsOf(const std::vector<BytePatch>& patches);

} // namespace relinkor
