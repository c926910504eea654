#pragma once
// What the library keeps of one content of a UPS file: its memories and
// Disk Link Styles, each name once in the name table, and the fingerprints
// that tell copies (the same bytes) and near-copies (the same memories,
// other links) apart.

#include "core/files/Digest.h"
#include "core/format/UpsData.h"
#include "core/library/LibraryDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace relinkor::library {

class Database;

/// The fingerprints of a content: of its memories' names and tempos, and of
/// everything else a memory holds (links, equalizers, Disk Link Styles).
struct ContentPrints {
    Digest names;
    Digest links;
};

ContentPrints contentPrintsOf(const PerformanceTable& table);

/// Stores contents through statements prepared once, with the ids of the
/// names it has met kept in memory: a scan stores thousands of contents of
/// 303 names each, mostly the same names. Use it inside transactions; a
/// transaction rolled back forgets what it added, so the store must not
/// outlive one that is (the scan's ends with the scan).
class ContentStore {
public:
    explicit ContentStore(Database& db);

    /// As storeContent.
    std::int64_t store(const Digest& sha256, std::uint64_t length, const UpsData& data);
    /// As knownContent.
    std::int64_t known(const Digest& sha256);
    /// As nameIdOf.
    std::int64_t nameId(std::string_view raw);

private:
    Database& db_;
    Statement findContent_;
    Statement addContent_;
    Statement addMemory_;
    Statement addDls_;
    Statement findName_;
    Statement addName_;
    std::unordered_map<std::string, std::int64_t> names_;
};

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
