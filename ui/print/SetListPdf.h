#pragma once
// The set list written to a file, as a PDF saved by "Export as PDF..." or a
// print to a file chosen in the print dialog (also from the print preview):
// drawn into a new file beside the target and renamed over it once complete
// (the replace-whole save), never over the open UPS file nor over any other
// UPS file. The target is checked before the drawing and again just before
// the rename, so a link to a UPS file planted meanwhile is refused too.

#include "core/setlist/SetList.h"

#include <filesystem>

class QPrinter;

namespace relinkor::ui {

/// Writes `list` as a PDF at `path` on the page setUpSetListPage gives.
/// `upsFile` is the open UPS file, which is never replaced (by any name), nor
/// is any file that begins with the UPS signature. Throws ExportError with a
/// message naming the file and the reason; `path` is left as it was then.
void saveSetListPdf(const SetList& list, const std::filesystem::path& path,
                    const std::filesystem::path& upsFile);

/// Paints `list` on `printer` as the print dialog left it. A printer that
/// prints to a file (its output file name set) writes it as saveSetListPdf
/// does, under the same guard, and keeps its output file name; a printer
/// drawing the preview's pages, or a real printer, is painted directly.
/// Throws ExportError for a refused or failed file, else what paintSetList
/// throws.
void printSetList(const SetList& list, QPrinter& printer, const std::filesystem::path& upsFile);

} // namespace relinkor::ui
