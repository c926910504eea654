#pragma once
// The set list saved as a PDF file: drawn into a new file beside the target
// and renamed over it once complete (the replace-whole save), never over the
// open UPS file nor over any other UPS file.

#include "core/setlist/SetList.h"

#include <filesystem>

namespace relinkor::ui {

/// Writes `list` as a PDF at `path` on the page setUpSetListPage gives.
/// `upsFile` is the open UPS file, which is never replaced (by any name), nor
/// is any file that begins with the UPS signature. Throws ExportError with a
/// message naming the file and the reason; `path` is left as it was then.
void saveSetListPdf(const SetList& list, const std::filesystem::path& path,
                    const std::filesystem::path& upsFile);

} // namespace relinkor::ui
