/*
 * Decides which records and Disk Link Styles an edit may touch. matchingRecords starts from a set
 * of candidates and clears those that fail a filter; diskLinkStylesUsedBy goes from the remaining
 * records to the entries that share their style names. makeScope joins both into an EditScope, or
 * returns the scope of everything when nothing narrows the edit.
 */
#include "core/edit/ScopeFilter.h"

#include "core/errors/Error.h"
#include "core/format/TextCodec.h"
#include "core/styles/StyleFileName.h"
#include "core/text/TextMatch.h"

#include <algorithm>

namespace relinkor {

namespace L = layout;

namespace {

bool linkMatches(const ScopeFilter& filter, const PerformanceTable& table, ScopedLink link,
                 std::size_t record) {
    if (filter.linkedTo.empty()) {
        return true;
    }
    const LinkCode code =
        link == ScopedLink::Style ? table.styleLinks[record] : table.midiLinks[record];
    return std::find(filter.linkedTo.begin(), filter.linkedTo.end(), code) != filter.linkedTo.end();
}

bool nameMatches(const ScopeFilter& filter, const PerformanceTable& table, std::size_t record) {
    if (!filter.nameContains) {
        return true;
    }
    for (const std::string* name :
         {&table.performanceNames[record], &table.styleNames[record], &table.songNames[record]}) {
        // Table names are converted from Windows-1252 first, because the text searched for is
        // UTF-8; without this, accented letters would not match.
        if (containsIgnoringCase(windows1252ToUtf8(*name), *filter.nameContains)) {
            return true;
        }
    }
    return false;
}

} // namespace

ScopedLink scopedLinkOf(GlobalEdit::Kind kind) {
    return kind == GlobalEdit::Kind::MidiRelink ? ScopedLink::Midi : ScopedLink::Style;
}

RecordSet matchingRecords(const ScopeFilter& filter, const PerformanceTable& table,
                          ScopedLink link) {
    // An unset list means all records, but a list that is set and empty stays empty, which
    // makeScope then reports as no match.
    RecordSet records = filter.memories.value_or(RecordSet().set());
    if (filter.missingOnTarget) {
        records &= *filter.missingOnTarget;
    }
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        if (records.test(r) &&
            !(linkMatches(filter, table, link, r) && nameMatches(filter, table, r))) {
            records.reset(r);
        }
    }
    return records;
}

EntrySet diskLinkStylesUsedBy(const PerformanceTable& table, const RecordSet& records) {
    std::vector<std::string> usedNames;
    for (std::size_t r = 0; r < L::kRecordCount; ++r) {
        const std::string name = styleFileName(table.styleNames[r]);
        // A blank style name comes out of styleFileName as the bare extension. It is dropped here
        // because it would otherwise match every blank Disk Link Style entry.
        if (records.test(r) && table.styleLinks[r] != link::kInternalStyle &&
            name != kStyleFileExtension) {
            usedNames.push_back(name);
        }
    }
    EntrySet entries;
    for (std::size_t k = 0; k < L::kDiskLinkStyleCount; ++k) {
        const std::string name = styleFileName(table.diskLinkStyleNames[k]);
        // Entries that share a name are all set, since each is tested on its own against the used
        // names.
        entries[k] = std::any_of(usedNames.begin(), usedNames.end(), [&](const std::string& used) {
            return sameNameIgnoringCase(used, name);
        });
    }
    return entries;
}

EditScope makeScope(const ScopeFilter& filter, const PerformanceTable& table, ScopedLink link,
                    std::optional<DiskLinkStyleChoice> diskLinkStyles) {
    // An unset choice counts as All here but as None in the switch below. So no filter and no
    // choice gives everything, while a memory list and no choice leaves the Disk Link Styles
    // alone. No filter with None or Used goes on to a selective scope of all records.
    if (filter.empty() &&
        diskLinkStyles.value_or(DiskLinkStyleChoice::All) == DiskLinkStyleChoice::All) {
        return EditScope::everything();
    }
    const RecordSet records = matchingRecords(filter, table, link);
    if (records.none()) {
        throw Error(ErrorId::NoMemoryMatches, {});
    }
    EntrySet entries;
    switch (diskLinkStyles.value_or(DiskLinkStyleChoice::None)) {
    case DiskLinkStyleChoice::None:
        break;
    case DiskLinkStyleChoice::Used:
        entries = diskLinkStylesUsedBy(table, records);
        break;
    case DiskLinkStyleChoice::All:
        entries.set();
        break;
    }
    return EditScope::of(records, entries);
}

} // namespace relinkor
