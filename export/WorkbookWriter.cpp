#include "export/WorkbookWriter.h"

#include "export/QuietStandardError.h"
#include "export/WorkbookArchiveCheck.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <xlsxwriter.h>

namespace relinkor {

namespace {

struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookFree>;

/// The reason of a libxlsxwriter failure: the system's text when the
/// failure came from the system (errno set), otherwise the library's own.
std::string failureReason(lxw_error error, int systemError) {
    if (systemError != 0) {
        return std::strerror(systemError);
    }
    std::string reason = lxw_strerror(error);
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
    }
    return reason;
}

bool opensEscapedCharacter(const std::string& text, std::size_t at) {
    // "_X" as well as "_x": a reader that takes either as an escape still reads the text right
    if (at + 7 > text.size() || text[at] != '_' || (text[at + 1] != 'x' && text[at + 1] != 'X') ||
        text[at + 6] != '_') {
        return false;
    }
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

/// What an empty text is written as at first. libxlsxwriter writes no cell
/// for an empty string, so every empty cell gets this one shared string,
/// which is then emptied in the finished workbook. It is longer than any
/// cell text can be (eight characters of a name, each at most seven once
/// escaped), so it never stands for a real text.
const std::string& emptyTextStandIn() {
    static const std::string standIn = std::string(48, '#') + " empty text " + std::string(48, '#');
    return standIn;
}

/// The shared strings part with the stand-in's one entry emptied.
std::string withEmptyTexts(const std::string& sharedStrings) {
    const std::string entry = "<si><t>" + emptyTextStandIn() + "</t></si>";
    const std::size_t at = sharedStrings.find(entry);
    if (at == std::string::npos) {
        return sharedStrings;
    }
    return sharedStrings.substr(0, at) + "<si><t></t></si>" +
           sharedStrings.substr(at + entry.size());
}

void writeCells(lxw_worksheet* sheet, const ExportTable& table, const std::string& name) {
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (std::size_t column = 0; column < kExportColumnCount; ++column) {
            const std::string& cell = table[row][column];
            const std::string text = cell.empty() ? emptyTextStandIn() : workbookCellText(cell);
            const lxw_error error =
                worksheet_write_string(sheet, static_cast<lxw_row_t>(row),
                                       static_cast<lxw_col_t>(column), text.c_str(), nullptr);
            if (error != LXW_NO_ERROR) {
                throw ExportError::cannotWrite(name, failureReason(error, 0));
            }
        }
    }
}

} // namespace

std::string workbookCellText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (opensEscapedCharacter(text, i)) {
            out += "_x005F_"; // the escaped underscore; "x0041_" and so on follow as they are
        } else if (text[i] == '\0') {
            out += "_x0000_"; // a C string cannot carry it to libxlsxwriter
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void writeWorkbookFile(const ExportTable& table, const std::filesystem::path& file,
                       const std::string& name) {
    const std::string fileName = file.string();
    WorkbookPtr workbook(workbook_new(fileName.c_str()));
    if (!workbook) {
        throw ExportError::cannotWrite(name, "not enough memory to build the workbook");
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), nullptr);
    if (sheet == nullptr) {
        throw ExportError::cannotWrite(name, "not enough memory to build the workbook");
    }
    writeCells(sheet, table, name);

    lxw_error error = LXW_NO_ERROR;
    int systemError = 0;
    {
        // Its own "[ERROR]" lines would come before the message that says it all.
        const QuietStandardError quiet;
        errno = 0;
        error = workbook_close(workbook.release()); // frees it in every case
        systemError = errno;
    }
    if (error != LXW_NO_ERROR) {
        throw ExportError::cannotWrite(name, failureReason(error, systemError));
    }
    requireCompleteWorkbook(file, name);
    rewriteWorkbookPart(file, name, "xl/sharedStrings.xml", withEmptyTexts);
    requireCompleteWorkbook(file, name);
}

} // namespace relinkor
