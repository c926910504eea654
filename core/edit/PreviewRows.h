#pragma once
// What the Performance Memories window shows of a load, in one call: the
// rows of its two tables, with the fields the previewed edits would change
// given their present and new text, and the edits' sentences.

#include "core/edit/EditPreview.h"
#include "core/format/UpsData.h"
#include "core/view/FieldColumns.h"
#include "core/view/FieldRows.h"
#include "core/view/MemoryColumns.h"

#include <string>
#include <vector>

namespace relinkor {

struct PreviewTables {
    /// The sentence of each previewed edit, in the order given.
    std::vector<std::string> sentences;
    std::vector<FieldTableRow> memories;       // 192 rows in file order
    std::vector<FieldTableRow> diskLinkStyles; // 111 rows in file order
};

/// The tables of `data` in the columns given, the fields `previews` change
/// marked (previews made over the loaded bytes, see previewChanges); none:
/// the file as it is. Nothing when no file is loaded.
PreviewTables previewTables(const UpsData& data, const std::vector<EditPreview>& previews = {},
                            FieldColumns memoryColumns = kMemoryColumns,
                            FieldColumns diskLinkStyleColumns = kDiskLinkStyleColumns);

} // namespace relinkor
