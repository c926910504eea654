#include "core/library/StoredTable.h"

#include "core/library/LibraryDatabase.h"

namespace relinkor::library {

PerformanceTable storedTableOf(Database& db, std::int64_t content) {
    PerformanceTable table;
    auto memories = db.prepare(
        "SELECT m.idx, np.raw, ns.raw, ng.raw, m.style_link, m.midi_link, m.tempo FROM memory m "
        "JOIN name np ON np.id = m.perf JOIN name ns ON ns.id = m.style JOIN name ng ON ng.id = "
        "m.song WHERE m.content_id = ?1");
    memories.bind(1, content);
    while (memories.step()) {
        const auto r = static_cast<std::size_t>(memories.integer(0));
        if (r >= layout::kRecordCount) {
            continue;
        }
        table.performanceNames[r] = memories.bytes(1);
        table.styleNames[r] = memories.bytes(2);
        table.songNames[r] = memories.bytes(3);
        table.styleLinks[r] = static_cast<LinkCode>(memories.integer(4));
        table.midiLinks[r] = static_cast<LinkCode>(memories.integer(5));
        table.tempos[r] = static_cast<std::uint8_t>(memories.integer(6));
    }
    auto entries = db.prepare("SELECT d.idx, n.raw, d.link FROM dls d JOIN name n ON n.id = "
                              "d.name WHERE d.content_id = ?1");
    entries.bind(1, content);
    while (entries.step()) {
        const auto d = static_cast<std::size_t>(entries.integer(0));
        if (d >= layout::kDiskLinkStyleCount) {
            continue;
        }
        table.diskLinkStyleNames[d] = entries.bytes(1);
        table.diskLinkStyleLinks[d] = static_cast<LinkCode>(entries.integer(2));
    }
    return table;
}

} // namespace relinkor::library
