#pragma once
// Single bytes at absolute offsets of a file: what a change writes, and what
// it replaced.

#include <cstddef>
#include <cstdint>

namespace relinkor {

/// One byte to write at an absolute offset.
struct BytePatch {
    std::size_t offset;
    std::uint8_t value;
    bool operator==(const BytePatch& other) const {
        return offset == other.offset && value == other.value;
    }
};

/// One byte a change replaced: the value before and the value it wrote.
struct ByteChange {
    std::size_t offset;
    std::uint8_t before;
    std::uint8_t after;
    bool operator==(const ByteChange& other) const {
        return offset == other.offset && before == other.before && after == other.after;
    }
};

} // namespace relinkor
