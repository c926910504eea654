#pragma once
// One byte to write into a UPS file at an absolute offset.

#include <cstddef>
#include <cstdint>

namespace relinkor {

struct BytePatch {
    std::size_t offset;
    std::uint8_t value;
    bool operator==(const BytePatch& other) const {
        return offset == other.offset && value == other.value;
    }
};

} // namespace relinkor
