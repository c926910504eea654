#pragma once
// Reading a written workbook back to find whether every part of it arrived,
// and rewriting one of its parts.
//
// libxlsxwriter builds each part of the workbook in a temporary file before
// it packs it, and does not report a failed write of those files, nor of the
// last block of the archive itself: on a full disk it can report success for
// a workbook that lacks rows. The export therefore reads every workbook back
// before it puts it in place.

#include "export/ExportError.h"

#include <filesystem>
#include <functional>
#include <string>

namespace relinkor {

/// Checks that `file` is a complete zip archive whose every member inflates
/// to its recorded size and checksum, and whose every XML member ends with
/// the end tag of its root element. Throws ExportError (CannotWriteWorkbook)
/// about the workbook `name`, with the first fault found.
void requireCompleteWorkbook(const std::filesystem::path& file, const std::string& name);

/// Replaces the text of the member `part` of the zip archive `file` with
/// `edit` applied to it, packed anew; every other member is copied byte for
/// byte. A member `edit` leaves as it was, or a missing one, changes
/// nothing. Throws ExportError (CannotWriteWorkbook) about the workbook
/// `name`; `file` may then be partly written.
void rewriteWorkbookPart(const std::filesystem::path& file, const std::string& name,
                         const std::string& part,
                         const std::function<std::string(const std::string&)>& edit);

} // namespace relinkor
