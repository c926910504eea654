// The loader on arbitrary bytes: it refuses with a message, or yields a table
// that follows the layout rules, the same table every time.

#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    relinkor::fuzz::checkLoad(bytes);
    return 0;
}
