/*
 * Saves the export table as a workbook in place of the target file. requireFileTarget turns down
 * targets that cannot be a workbook, then replaceFile hands a temporary path to the callback,
 * which writes the workbook there. The check against the UPS file runs twice, before any work and
 * again after the writing. Refusals by that check and failures of the replacement are turned into
 * ExportError.
 */
#include "export/WorkbookExport.h"

#include "core/files/FileAccess.h"
#include "core/files/ReplaceFile.h"
#include "core/format/UpsFileGuard.h"
#include "export/WorkbookWriter.h"

#include <iterator>
#include <string>
#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

fs::path folderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    // A bare file name has no parent, and the status of an empty path would not find the current
    // folder.
    return parent.empty() ? fs::path(".") : parent;
}

/// Refuses a target that is a folder or a device, or whose folder is missing,
/// before anything is written.
void requireFileTarget(const fs::path& path, const std::string& name) {
    // Comes before the next test, since an empty path has no file name either and would be called
    // a folder.
    if (path.empty()) {
        throw ExportError(ErrorId::NoWorkbookName, {}, Written::Nothing);
    }
    if (!path.has_filename()) {
        throw ExportError::cannotWrite(name, "it is a folder, not a file");
    }
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory) {
        throw ExportError::cannotWrite(name, "it is a folder, not a file");
    }
    // The type none means the status could not be read; that alone is no refusal, and the later
    // steps decide.
    if ((status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular &&
         status.type() != fs::file_type::none) ||
        inDeviceFolder(path)) {
        throw ExportError::cannotWrite(name,
                                       "it is not a regular file (a device or other special file)");
    }
    // A workbook nobody may write is not replaced behind the user's back, as
    // cp refuses to write into it.
    constexpr auto kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (status.type() == fs::file_type::regular &&
        (status.permissions() & kAnyWrite) == fs::perms::none) {
        throw ExportError::cannotWrite(
            name, "it is read-only (make it writable, or give the spreadsheet another name)");
    }
    const fs::path folder = folderOf(path);
    const auto folderStatus = fs::status(folder, ec);
    if (folderStatus.type() == fs::file_type::not_found) {
        throw ExportError::cannotWrite(name, "the folder " + folder.string() + " does not exist");
    }
    if (folderStatus.type() != fs::file_type::directory && !ec) {
        throw ExportError::cannotWrite(name, folder.string() + " is not a folder");
    }
}

} // namespace

bool inDeviceFolder(const fs::path& path) {
    std::error_code ec;
    // Resolves the folder and not the file itself, so /dev/stdout is still seen in /dev wherever
    // it leads.
    const fs::path absolute = fs::absolute(folderOf(path), ec);
    const fs::path folder = ec ? fs::path() : fs::weakly_canonical(absolute, ec);
    if (ec || folder.empty()) {
        return false;
    }
    // An absolute path begins with its root, so the second component decides: /dev/fd gives /,
    // dev, fd. The root alone has no second one, hence the test against end() before the
    // dereference.
    const auto top = std::next(folder.begin());
    return top != folder.end() && (*top == "dev" || *top == "proc");
}

void exportWorkbook(const ExportTable& table, const fs::path& path, const fs::path& upsFile) {
    const std::string name = displayName(path);
    requireFileTarget(path, name);
    try {
        requireNoUpsFileAt(path, upsFile, kWorkbookRefusal);
        replaceFile(path, [&](const fs::path& temporary) {
            writeWorkbookFile(table, temporary, name); // throws ExportError naming `path`
            // A link to the UPS file planted while the workbook was written
            // is refused before the workbook takes the name.
            requireNoUpsFileAt(path, upsFile, kWorkbookRefusal);
        });
    } catch (const UpsFileTargetError& refused) {
        throw ExportError(refused.id(), refused.args(), Written::Nothing);
    } catch (const ReplaceError& error) {
        throw ExportError::cannotWrite(name, error.what());
    }
}

void exportWorkbook(const UpsData& data, const fs::path& path, const fs::path& upsFile) {
    exportWorkbook(buildExportTable(data), path, upsFile);
}

} // namespace relinkor
