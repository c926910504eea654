#pragma once
// Reading a written workbook back to find whether every part of it arrived.
//
// libxlsxwriter builds each part of the workbook in a temporary file before
// it packs it, and does not report a failed write of those files, nor of the
// last block of the archive itself: on a full disk it can report success for
// a workbook that lacks rows. The export therefore reads every workbook back
// before it puts it in place.

#include <filesystem>
#include <string>

namespace relinkor {

/// Empty when `file` is a complete zip archive whose every member inflates
/// to its recorded size and checksum, and whose every XML member ends with
/// the end tag of its root element; otherwise a short description of the
/// first fault found.
std::string findIncompleteWorkbookPart(const std::filesystem::path& file);

} // namespace relinkor
