#pragma once
// Which records make a link summary read "Mixed ID's": the counted records
// whose link differs from the link most of them share.

#include "core/format/LinkCode.h"
#include "core/format/PerformanceTable.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace relinkor {

enum class LinkKind { Style, Midi };

/// True when record `record` takes part in the statistics of `kind`: an
/// external style (link not 254), or a song (name not beginning with "?").
bool recordIsCounted(const PerformanceTable& table, LinkKind kind, std::size_t record);

/// The link code most counted records share; on a tie, the code of the
/// first such record in file order. nullopt when no record is counted.
std::optional<LinkCode> mostCommonLink(const PerformanceTable& table, LinkKind kind);

/// The counted records whose link differs from mostCommonLink, in file order.
std::vector<std::size_t> recordsOffMostCommonLink(const PerformanceTable& table, LinkKind kind);

} // namespace relinkor
