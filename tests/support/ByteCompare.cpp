/*
 * Compares two byte vectors for tests and words the outcome as text: a length mismatch is reported
 * alone, otherwise the differing offsets are collected and a capped number of them described with
 * both values.
 */
#include "tests/support/ByteCompare.h"

#include <algorithm>

namespace relinkor::testing {

namespace {
constexpr std::size_t kDifferencesShown = 10;
}

std::vector<std::size_t> differingOffsets(const std::vector<std::uint8_t>& before,
                                          const std::vector<std::uint8_t>& after) {
    std::vector<std::size_t> offsets;
    const std::size_t shared = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (before[i] != after[i]) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

std::string byteDifferences(const std::vector<std::uint8_t>& actual,
                            const std::vector<std::uint8_t>& expected) {
    // Lengths come first because differingOffsets looks only at the shared part: a file cut short
    // would otherwise give no offsets and pass as equal.
    if (actual.size() != expected.size()) {
        return "the file holds " + std::to_string(actual.size()) + " bytes, expected " +
               std::to_string(expected.size());
    }
    const auto offsets = differingOffsets(actual, expected);
    std::string text;
    for (std::size_t k = 0; k < offsets.size() && k < kDifferencesShown; ++k) {
        const std::size_t i = offsets[k];
        text += (k == 0 ? "" : "; ") + std::string("byte ") + std::to_string(i) + " is " +
                std::to_string(actual[i]) + ", expected " + std::to_string(expected[i]);
    }
    // With 12 differences, ten are listed and "; 2 more" follows; with exactly ten, nothing is
    // added.
    if (offsets.size() > kDifferencesShown) {
        text += "; " + std::to_string(offsets.size() - kDifferencesShown) + " more";
    }
    return text;
}

} // namespace relinkor::testing
