#pragma once
// What the Performance Memories window shows of a load, in one call: the
// rows of its two tables, with the fields the offered edits would change
// given their present and new text, and the edits' sentences.

#include "core/edit/EditPreview.h"
#include "core/format/UpsData.h"
#include "core/view/FieldColumns.h"
#include "core/view/FieldRows.h"
#include "core/view/MemoryColumns.h"

#include <optional>
#include <string>
#include <vector>

namespace relinkor {

struct PreviewTables {
    /// previewSentence of each offered edit, in the order of offeredEdits.
    std::vector<std::string> sentences;
    std::vector<FieldTableRow> memories;       // 192 rows in file order
    std::vector<FieldTableRow> diskLinkStyles; // 111 rows in file order
};

/// The tables of `data` in the columns given; with `choices`, the fields the
/// offered edits (offeredEdits) would change marked, from each edit's own
/// plan over the loaded bytes. Nothing when no file is loaded.
PreviewTables previewTables(const UpsData& data, const std::optional<EditChoices>& choices,
                            FieldColumns memoryColumns = kMemoryColumns,
                            FieldColumns diskLinkStyleColumns = kDiskLinkStyleColumns);

} // namespace relinkor
