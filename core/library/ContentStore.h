#pragma once
// What the library keeps of one content of a UPS file: its memories and
// Disk Link Styles, each name once in the name table, and the fingerprints
// that tell copies (the same bytes) and near-copies (the same memories,
// other links) apart.

#include "core/files/Digest.h"
#include "core/format/UpsData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace relinkor::library {

class Database;

/// The fingerprints of a content: of its memories' names and tempos, and of
/// everything else a memory holds (links, equalizers, Disk Link Styles).
struct ContentPrints {
    Digest names;
    Digest links;
};

ContentPrints contentPrintsOf(const PerformanceTable& table);

/// The id of the name whose 8 (or fewer) bytes are `raw`, added when new;
/// its text is the name as a window shows it, its key that text folded as
/// the Memories filter folds it.
std::int64_t nameIdOf(Database& db, std::string_view raw);

/// The id of the content whose SHA-256 is `sha256`, adding its rows (from
/// `data`, `length` bytes long) when it is new. Call inside a transaction.
std::int64_t storeContent(Database& db, const Digest& sha256, std::uint64_t length,
                          const UpsData& data);

/// The content's id, when it is known.
std::int64_t knownContent(Database& db, const Digest& sha256);

} // namespace relinkor::library
