/*
 * Builds the fixed-size table of one content id from two queries, one for its memories and one for
 * its Disk Link Styles, whose statements a StoredTables prepares once and then resets, rebinds and
 * steps again for each content.
 */
#include "core/library/StoredTable.h"

#include "core/library/LibraryDatabase.h"

namespace relinkor::library {

StoredTables::StoredTables(Database& db)
    : memories_(db.prepare(
          "SELECT m.idx, np.raw, ns.raw, ng.raw, m.style_link, m.midi_link, m.tempo FROM memory m "
          "JOIN name np ON np.id = m.perf JOIN name ns ON ns.id = m.style JOIN name ng ON ng.id = "
          "m.song WHERE m.content_id = ?1")),
      entries_(db.prepare("SELECT d.idx, n.raw, d.link FROM dls d JOIN name n ON n.id = "
                          "d.name WHERE d.content_id = ?1")) {}

PerformanceTable StoredTables::of(std::int64_t content) {
    // A fresh table for each call, so a slot without a row keeps its default and not the value of
    // the content before.
    PerformanceTable table;
    memories_.reset();
    memories_.bind(1, content);
    while (memories_.step()) {
        const auto r = static_cast<std::size_t>(memories_.integer(0));
        // The cast to an unsigned type turns a negative index into a huge one, so this single test
        // drops both kinds that would write outside the table's arrays.
        if (r >= layout::kRecordCount) {
            continue;
        }
        table.performanceNames[r] = memories_.bytes(1);
        table.styleNames[r] = memories_.bytes(2);
        table.songNames[r] = memories_.bytes(3);
        table.styleLinks[r] = static_cast<LinkCode>(memories_.integer(4));
        table.midiLinks[r] = static_cast<LinkCode>(memories_.integer(5));
        table.tempos[r] = static_cast<std::uint8_t>(memories_.integer(6));
    }
    memories_.reset();
    entries_.reset();
    entries_.bind(1, content);
    while (entries_.step()) {
        const auto d = static_cast<std::size_t>(entries_.integer(0));
        if (d >= layout::kDiskLinkStyleCount) {
            continue;
        }
        table.diskLinkStyleNames[d] = entries_.bytes(1);
        table.diskLinkStyleLinks[d] = static_cast<LinkCode>(entries_.integer(2));
    }
    entries_.reset();
    return table;
}

PerformanceTable storedTableOf(Database& db, std::int64_t content) {
    return StoredTables(db).of(content);
}

} // namespace relinkor::library
