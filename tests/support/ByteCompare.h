#pragma once
// Comparing a file's bytes with what they must be, for every kind of test.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace relinkor::testing {

/// The offsets at which `before` and `after` differ, over the length they share.
std::vector<std::size_t> differingOffsets(const std::vector<std::uint8_t>& before,
                                          const std::vector<std::uint8_t>& after);

/// Empty when `actual` equals `expected`; otherwise says how they differ: the
/// lengths, or the first few differing offsets with both values. Use as
/// EXPECT_EQ(byteDifferences(actual, expected), "").
std::string byteDifferences(const std::vector<std::uint8_t>& actual,
                            const std::vector<std::uint8_t>& expected);

} // namespace relinkor::testing
