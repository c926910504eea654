#include "core/edit/ByteRuns.h"

#include <algorithm>

namespace relinkor {

std::vector<ByteRun> byteRunsOf(const std::vector<BytePatch>& patches) {
    std::vector<BytePatch> sorted = patches;
    // stable: of the patches of one offset, the last in plan order stays last
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BytePatch& a, const BytePatch& b) { return a.offset < b.offset; });
    std::vector<ByteRun> runs;
    for (const BytePatch& patch : sorted) {
        if (!runs.empty()) {
            ByteRun& last = runs.back();
            const std::size_t end = last.offset + last.bytes.size();
            if (patch.offset + 1 == end) {
                last.bytes.back() = patch.value; // planned again: the later value
                continue;
            }
            if (patch.offset == end) {
                last.bytes.push_back(patch.value);
                continue;
            }
        }
        runs.push_back({patch.offset, {patch.value}});
    }
    return runs;
}

} // namespace relinkor
