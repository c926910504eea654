/*
 * Builds an interrupted change in three steps: the old bytes go to the file, the store records the
 * change with the digest of the new bytes, and a half-changed mix overwrites the file last.
 */
#include "tests/support/CutShortChange.h"

#include "tests/support/UpsFixture.h"

#include <stdexcept>

namespace relinkor::testing {

std::vector<std::uint8_t> leaveChangeCutShort(const BackupStore& store,
                                              const std::filesystem::path& path,
                                              const std::vector<std::uint8_t>& before,
                                              const std::vector<std::uint8_t>& after) {
    std::vector<std::size_t> differing;
    for (std::size_t offset = 0; offset < before.size() && offset < after.size(); ++offset) {
        if (before[offset] != after[offset]) {
            differing.push_back(offset);
        }
    }
    // One differing byte would halve to 0, leaving the file equal to `before`.
    if (before.size() != after.size() || differing.size() < 2) {
        throw std::invalid_argument("a change cut short needs two bytes to change");
    }
    writeAllBytes(path, before);
    store.recordChange(path, before, ChangeRecord{"Styles relink", Digest::of(after)});
    std::vector<std::uint8_t> half = before;
    // With 5 differing offsets, the first 2 take new bytes and 3 stay old.
    for (std::size_t i = 0; i < differing.size() / 2; ++i) {
        half[differing[i]] = after[differing[i]];
    }
    writeAllBytes(path, half);
    return half;
}

} // namespace relinkor::testing
