#pragma once
// The failure of a spreadsheet export: an Error (core/errors) naming the
// workbook, with the ids of the workbook (NoWorkbookName, CannotWriteWorkbook,
// WorkbookIsUpsFile, WorkbookHoldsUpsFile).

#include "core/errors/Error.h"

#include <string>

namespace relinkor {

class ExportError : public Error {
public:
    using Error::Error;

    /// The workbook `name` cannot be written, for `reason`.
    static ExportError cannotWrite(const std::string& name, const std::string& reason) {
        return ExportError(ErrorId::CannotWriteWorkbook, {name, "", reason});
    }
};

} // namespace relinkor
