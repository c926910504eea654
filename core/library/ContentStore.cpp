#include "core/library/ContentStore.h"

#include "core/format/TextCodec.h"
#include "core/format/TrimSpaces.h"
#include "core/format/UpsLayout.h"
#include "core/library/LibraryDatabase.h"
#include "core/text/TextMatch.h"

#include <cstddef>

namespace relinkor::library {
namespace {

std::string_view asBytes(const Digest& digest) {
    return {reinterpret_cast<const char*>(digest.bytes().data()), digest.bytes().size()};
}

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

std::int64_t nameIdOf(Database& db, std::string_view raw) {
    auto find = db.prepare("SELECT id FROM name WHERE raw = ?1");
    find.bindBlob(1, raw);
    if (find.step()) {
        return find.integer(0);
    }
    const std::string text(trimSpaces(windows1252ToUtf8(raw)));
    auto add = db.prepare("INSERT INTO name (raw, text, key) VALUES (?1, ?2, ?3)");
    add.bindBlob(1, raw).bind(2, text).bind(3, foldedForSearch(text));
    add.run();
    return db.lastInsertId();
}

std::int64_t knownContent(Database& db, const Digest& sha256) {
    auto find = db.prepare("SELECT id FROM content WHERE sha256 = ?1");
    find.bindBlob(1, asBytes(sha256));
    return find.step() ? find.integer(0) : 0;
}

std::int64_t storeContent(Database& db, const Digest& sha256, std::uint64_t length,
                          const UpsData& data) {
    if (const auto known = knownContent(db, sha256)) {
        return known;
    }
    const auto prints = contentPrintsOf(data.table);
    const auto& eq = data.equalizerBytes;
    auto add = db.prepare("INSERT INTO content (sha256, length, names_fp, links_fp, equalizer, "
                          "style_count, style_code, midi_count, midi_code) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    add.bindBlob(1, asBytes(sha256))
        .bind(2, static_cast<std::int64_t>(length))
        .bindBlob(3, asBytes(prints.names))
        .bindBlob(4, asBytes(prints.links))
        .bindBlob(5, std::string_view(reinterpret_cast<const char*>(eq.data()), eq.size()))
        .bind(6, std::int64_t{data.statistics.styles.count})
        .bind(7, std::int64_t{data.statistics.styles.summaryCode})
        .bind(8, std::int64_t{data.statistics.midis.count})
        .bind(9, std::int64_t{data.statistics.midis.summaryCode});
    add.run();
    const std::int64_t content = db.lastInsertId();

    const auto& table = data.table;
    auto memory =
        db.prepare("INSERT INTO memory (content_id, idx, perf, style, song, "
                   "style_link, midi_link, tempo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    for (std::size_t r = 0; r < layout::kRecordCount; ++r) {
        memory.reset();
        memory.bind(1, content)
            .bind(2, static_cast<std::int64_t>(r))
            .bind(3, nameIdOf(db, table.performanceNames[r]))
            .bind(4, nameIdOf(db, table.styleNames[r]))
            .bind(5, nameIdOf(db, table.songNames[r]))
            .bind(6, std::int64_t{table.styleLinks[r]})
            .bind(7, std::int64_t{table.midiLinks[r]})
            .bind(8, std::int64_t{table.tempos[r]});
        memory.run();
    }
    auto dls = db.prepare("INSERT INTO dls (content_id, idx, name, link) VALUES (?1, ?2, ?3, ?4)");
    for (std::size_t d = 0; d < layout::kDiskLinkStyleCount; ++d) {
        dls.reset();
        dls.bind(1, content)
            .bind(2, static_cast<std::int64_t>(d))
            .bind(3, nameIdOf(db, table.diskLinkStyleNames[d]))
            .bind(4, std::int64_t{table.diskLinkStyleLinks[d]});
        dls.run();
    }
    return content;
}

} // namespace relinkor::library
