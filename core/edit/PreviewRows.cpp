/*
 * Joins the changes of the given previews into one list, in their order, and passes that same list
 * to fieldRows for both tables.
 */
#include "core/edit/PreviewRows.h"

namespace relinkor {

PreviewTables previewTables(const UpsData& data, const std::vector<EditPreview>& previews,
                            FieldColumns memoryColumns, FieldColumns diskLinkStyleColumns) {
    PreviewTables tables;
    // Without file bytes the result stays wholly empty, sentences included, even when previews
    // were passed.
    if (data.fileBytes.empty()) {
        return tables;
    }
    std::vector<FieldChange> changes;
    for (const EditPreview& preview : previews) {
        tables.sentences.push_back(preview.sentence);
        changes.insert(changes.end(), preview.changes.begin(), preview.changes.end());
    }
    tables.memories = fieldRows(data, memoryColumns, changes);
    tables.diskLinkStyles = fieldRows(data, diskLinkStyleColumns, changes);
    return tables;
}

} // namespace relinkor
