/*
 * Applies the relink's planned patches to a copy of the file's bytes, parses that copy, and
 * collects what is linked to the target in it. The collected records and entries go to shortfallOn
 * with the drive folders.
 */
#include "core/edit/RelinkShortfall.h"

#include "core/format/UpsParser.h"

namespace relinkor {

RelinkFiles relinkFilesOf(const GlobalEdit& edit) {
    // Any kind but a midi relink counts as styles, the equalizer edit included, so callers pass
    // relinks.
    return edit.kind() == GlobalEdit::Kind::MidiRelink ? RelinkFiles::Songs : RelinkFiles::Styles;
}

TargetShortfall relinkShortfall(const GlobalEdit& edit, const std::vector<std::uint8_t>& fileBytes,
                                const ReadDriveFolders& folders, const CheckOptions& options) {
    std::vector<std::uint8_t> relinked = fileBytes;
    for (const BytePatch& patch : edit.plan(fileBytes)) {
        relinked[patch.offset] = patch.value;
    }
    const PerformanceTable table = parseUpsData(relinked.data(), relinked.size(), {}).table;
    const LinkCode target = edit.newLinkCode();
    const RelinkFiles files = relinkFilesOf(edit);
    RecordBits records;
    EntryBits entries;
    for (std::size_t record = 0; record < layout::kRecordCount; ++record) {
        const LinkCode link =
            files == RelinkFiles::Songs ? table.midiLinks[record] : table.styleLinks[record];
        // Compared after the patches, so records that were on the target before the relink count
        // too.
        if (link == target) {
            records.set(record);
        }
    }
    for (std::size_t entry = 0; entry < layout::kDiskLinkStyleCount; ++entry) {
        if (table.diskLinkStyleLinks[entry] == target) {
            entries.set(entry);
        }
    }
    return shortfallOn(table, folders, target, files, records, entries, options);
}

} // namespace relinkor
