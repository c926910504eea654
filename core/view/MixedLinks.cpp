/*
 * Finds the link that most counted records share and then the records that differ from it. Both
 * steps ask recordIsCounted first, so internal styles and records without a song neither vote nor
 * get listed.
 */
#include "core/view/MixedLinks.h"

#include "core/format/UpsLayout.h"

#include <array>

namespace relinkor {

namespace {

LinkCode linkOf(const PerformanceTable& table, LinkKind kind, std::size_t record) {
    // No range check here: callers keep the record below kRecordCount.
    return kind == LinkKind::Style ? table.styleLinks[record] : table.midiLinks[record];
}

} // namespace

bool recordIsCounted(const PerformanceTable& table, LinkKind kind, std::size_t record) {
    if (kind == LinkKind::Style) {
        return table.styleLinks.at(record) != link::kInternalStyle;
    }
    return !songNameMeansNoSong(table.songNames.at(record));
}

std::optional<LinkCode> mostCommonLink(const PerformanceTable& table, LinkKind kind) {
    // The link code is the index, so it must lie within 0 to 255.
    std::array<std::size_t, 256> counts{};
    std::optional<LinkCode> best;
    for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
        if (recordIsCounted(table, kind, r)) {
            ++counts[linkOf(table, kind, r)];
        }
    }
    // In file order, so that a tie goes to the code met first.
    for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
        if (!recordIsCounted(table, kind, r)) {
            continue;
        }
        const LinkCode code = linkOf(table, kind, r);
        // The strict comparison settles ties: with links 5, 7, 7, 5 both count 2, and 5, met
        // first, stays.
        if (!best || counts[code] > counts[*best]) {
            best = code;
        }
    }
    return best;
}

std::vector<std::size_t> recordsOffMostCommonLink(const PerformanceTable& table, LinkKind kind) {
    std::vector<std::size_t> records;
    const auto common = mostCommonLink(table, kind);
    for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
        // The order of the two tests matters: a counted record guarantees that mostCommonLink
        // found a code, so only then may *common be read.
        if (recordIsCounted(table, kind, r) && linkOf(table, kind, r) != *common) {
            records.push_back(r);
        }
    }
    return records;
}

} // namespace relinkor
