#pragma once
// The one rule for the workbook's file name, for both front ends: the export
// writes an .xlsx workbook, so a name without an extension gets ".xlsx" and a
// name with another extension is refused before anything is written.

#include "export/ExportError.h"

#include <filesystem>
#include <string>

namespace relinkor {

/// A workbook name with an extension other than .xlsx (WorkbookExtension).
/// Its sentence says why the name is refused; each front end adds what to
/// do instead.
class WorkbookNameError : public ExportError {
public:
    WorkbookNameError(const std::string& name, const std::string& extension)
        : ExportError(ErrorId::WorkbookExtension, {name, "", "", {extension}}) {}
    /// The extension given, as typed: ".csv".
    const std::string& extension() const { return args().values.at(0); }
};

/// `name` as given when it ends in ".xlsx" (any letter case) or names a
/// folder or a special file or lies in /dev or /proc (inDeviceFolder; the
/// export then says why it cannot write there), `name` with ".xlsx" added when its file name has no
/// extension. Throws WorkbookNameError for any other extension.
std::filesystem::path workbookPathFor(const std::filesystem::path& name);

} // namespace relinkor
