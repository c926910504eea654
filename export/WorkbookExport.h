#pragma once
// The spreadsheet export: the table of the 192 memories saved as an .xlsx
// workbook at the path the user chose.

#include "core/edit/EditWords.h"
#include "core/format/UpsData.h"
#include "export/ExportError.h"
#include "export/ExportTable.h"

#include <filesystem>
#include <string_view>

namespace relinkor {

/// The extension of the workbooks the export writes.
inline constexpr std::string_view kWorkbookExtension = ".xlsx";

/// The message both front ends show once the workbook is written.
inline constexpr std::string_view kExportDoneMessage = editWordOf(EditWord::FileCreated);

/// Writes the export table of `data` (192 rows, a column each of
/// kExportColumns) to an .xlsx workbook at `path`,
/// replacing a file of that name. The workbook is written beside it under a
/// temporary name and renamed over `path` only once it is complete, so a
/// failed export leaves `path` as it was; the replaced file's permission
/// bits stay. `upsFile` is the UPS file the table was loaded from: the
/// export never replaces it (by any name, a symlink or a hard link
/// included), nor any other file that begins with the UPS signature. Throws
/// ExportError with a message naming the file and the reason; nothing is
/// written then.
void exportWorkbook(const UpsData& data, const std::filesystem::path& path,
                    const std::filesystem::path& upsFile);

/// As above, for a table already built.
void exportWorkbook(const ExportTable& table, const std::filesystem::path& path,
                    const std::filesystem::path& upsFile);

/// Whether `path` lies in the system's folders of devices and processes
/// (/dev/stdout, /dev/fd/1, /proc/self/fd/1). A name there stands for a
/// stream or a device even when it leads on to a regular file, and a
/// workbook renamed into place there would replace the name itself, so the
/// export refuses it as a special file.
bool inDeviceFolder(const std::filesystem::path& path);

} // namespace relinkor
