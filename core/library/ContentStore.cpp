/*
 * Stores one content of a UPS file as rows, with each distinct name once in the name table.
 * store() looks the SHA-256 up first and returns the id it finds, so a content that is already
 * there costs one query. A new one gets two fingerprints and its content row, then a row for each
 * memory and Disk Link Style, whose names go through nameId(). The prepared statements and the
 * name cache are shared by all calls on one ContentStore, so one object serves one caller at a
 * time. The free functions at the end do the same work through a temporary store.
 */
#include "core/library/ContentStore.h"

#include "core/format/TextCodec.h"
#include "core/format/TrimSpaces.h"
#include "core/format/UpsLayout.h"
#include "core/library/LibraryDatabase.h"
#include "core/text/TextMatch.h"

#include <cstddef>

namespace relinkor::library {
namespace {

// The view borrows the digest's own bytes, so the digest must outlive it. bindBlob has SQLite copy
// them, so the view need not last until the statement runs.
std::string_view asBytes(const Digest& digest) {
    return {reinterpret_cast<const char*>(digest.bytes().data()), digest.bytes().size()};
}

// For example, "AB" then "C" is hashed as 2 A B 1 C, but "A" then "BC" as 1 A 2 B C; without the
// lengths both would be A B C.
void addName(Sha256& sum, const std::string& name) {
    // The length first, so that names of 0 to 8 bytes cannot run into one another.
    const auto size = static_cast<std::uint8_t>(name.size());
    sum.add(&size, 1);
    sum.add(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
}

void addByte(Sha256& sum, std::uint8_t byte) {
    sum.add(&byte, 1);
}

} // namespace

// The order of the fields is part of each fingerprint: change it, or move a field from one sum to
// the other, and new prints no longer match those already stored for the same memories.
ContentPrints contentPrintsOf(const PerformanceTable& table) {
    Sha256 names;
    Sha256 links;
    for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
        addName(names, table.performanceNames[r]);
        addName(names, table.styleNames[r]);
        addName(names, table.songNames[r]);
        addByte(names, table.tempos[r]);
        addByte(links, table.styleLinks[r]);
        addByte(links, table.midiLinks[r]);
        for (const auto byte : table.equalizerBytes[r]) {
            addByte(links, byte);
        }
    }
    for (std::size_t d = 0; d < layout::kDiskLinkStyleCount; ++d) {
        addName(links, table.diskLinkStyleNames[d]);
        addByte(links, table.diskLinkStyleLinks[d]);
    }
    return {names.finish(), links.finish()};
}

ContentStore::ContentStore(Database& db)
    : db_(db), findContent_(db.prepare("SELECT id FROM content WHERE sha256 = ?1")),
      addContent_(db.prepare("INSERT INTO content (sha256, length, names_fp, links_fp, "
                             "equalizer, style_count, style_code, midi_count, midi_code) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")),
      addMemory_(db.prepare("INSERT INTO memory (content_id, idx, perf, style, song, "
                            "style_link, midi_link, tempo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                            "?8)")),
      addDls_(db.prepare("INSERT INTO dls (content_id, idx, name, link) VALUES (?1, ?2, ?3, ?4)")),
      findName_(db.prepare("SELECT id FROM name WHERE raw = ?1")),
      addName_(db.prepare("INSERT INTO name (raw, text, key) VALUES (?1, ?2, ?3)")) {}

// Looks in the cache, then in the table, and inserts only when both lack the name. The lookup
// compares raw bytes, so two names that differ only in their padding spaces get separate ids with
// the same text and key.
std::int64_t ContentStore::nameId(std::string_view raw) {
    const std::string key(raw);
    if (const auto kept = names_.find(key); kept != names_.end()) {
        return kept->second;
    }
    // SQLite refuses to bind to a statement that is still stepping, as one is after a step that
    // returned a row or after an exception, so each use starts with a reset.
    findName_.reset();
    findName_.bindBlob(1, raw);
    std::int64_t id = 0;
    if (findName_.step()) {
        id = findName_.integer(0);
    } else {
        const std::string text(trimSpaces(windows1252ToUtf8(raw)));
        addName_.reset();
        addName_.bindBlob(1, raw).bind(2, text).bind(3, foldedForSearch(text));
        addName_.run();
        id = db_.lastInsertId();
    }
    // Ends the query now: a SELECT left standing on its row would keep its read open.
    findName_.reset();
    names_.emplace(key, id);
    return id;
}

// Gives 0 for an unknown content, which cannot be mistaken for an id because SQLite numbers new
// rows from 1.
std::int64_t ContentStore::known(const Digest& sha256) {
    findContent_.reset();
    findContent_.bindBlob(1, asBytes(sha256));
    const std::int64_t id = findContent_.step() ? findContent_.integer(0) : 0;
    findContent_.reset();
    return id;
}

// Opens no transaction itself. If a later insert throws, only the caller's rollback removes the
// content row; left in place, that row would make the next call return early with memories
// missing.
std::int64_t ContentStore::store(const Digest& sha256, std::uint64_t length, const UpsData& data) {
    if (const auto id = known(sha256)) {
        return id;
    }
    const auto prints = contentPrintsOf(data.table);
    const auto& eq = data.equalizerBytes;
    addContent_.reset();
    addContent_.bindBlob(1, asBytes(sha256))
        .bind(2, static_cast<std::int64_t>(length))
        .bindBlob(3, asBytes(prints.names))
        .bindBlob(4, asBytes(prints.links))
        .bindBlob(5, std::string_view(reinterpret_cast<const char*>(eq.data()), eq.size()))
        .bind(6, std::int64_t{data.statistics.styles.count})
        .bind(7, std::int64_t{data.statistics.styles.summaryCode})
        .bind(8, std::int64_t{data.statistics.midis.count})
        .bind(9, std::int64_t{data.statistics.midis.summaryCode});
    addContent_.run();
    // Taken before the loops, since nameId() and the inserts below change what lastInsertId()
    // returns.
    const std::int64_t content = db_.lastInsertId();

    const auto& table = data.table;
    for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
        const std::int64_t perf = nameId(table.performanceNames[r]);
        const std::int64_t style = nameId(table.styleNames[r]);
        const std::int64_t song = nameId(table.songNames[r]);
        addMemory_.reset();
        addMemory_.bind(1, content)
            .bind(2, static_cast<std::int64_t>(r))
            .bind(3, perf)
            .bind(4, style)
            .bind(5, song)
            .bind(6, std::int64_t{table.styleLinks[r]})
            .bind(7, std::int64_t{table.midiLinks[r]})
            .bind(8, std::int64_t{table.tempos[r]});
        addMemory_.run();
    }
    for (std::size_t d = 0; d < layout::kDiskLinkStyleCount; ++d) {
        const std::int64_t name = nameId(table.diskLinkStyleNames[d]);
        addDls_.reset();
        addDls_.bind(1, content)
            .bind(2, static_cast<std::int64_t>(d))
            .bind(3, name)
            .bind(4, std::int64_t{table.diskLinkStyleLinks[d]});
        addDls_.run();
    }
    return content;
}

// Each call prepares all six statements and starts with an empty name cache, so a loop over many
// names or contents should keep one ContentStore instead.
std::int64_t nameIdOf(Database& db, std::string_view raw) {
    return ContentStore(db).nameId(raw);
}

std::int64_t knownContent(Database& db, const Digest& sha256) {
    return ContentStore(db).known(sha256);
}

std::int64_t storeContent(Database& db, const Digest& sha256, std::uint64_t length,
                          const UpsData& data) {
    return ContentStore(db).store(sha256, length, data);
}

} // namespace relinkor::library
