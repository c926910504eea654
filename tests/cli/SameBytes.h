/*
 * Returns a GoogleTest AssertionResult, so a failed check prints one short reason in place of two
 * whole byte vectors.
 */
#pragma once
// Compares two files' bytes and names the first offset where they differ.

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace relinkor::testing {

inline ::testing::AssertionResult sameBytes(const std::vector<std::uint8_t>& actual,
                                            const std::vector<std::uint8_t>& expected) {
    // Lengths are compared first, which lets the loop use one index for both vectors.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "the file holds " << actual.size() << " bytes, expected " << expected.size();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // int() is needed in the message, as a std::uint8_t streams as a character.
        if (actual[i] != expected[i]) {
            return ::testing::AssertionFailure()
                   << "byte " << i << " is " << int(actual[i]) << ", expected " << int(expected[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace relinkor::testing
