#include "export/WorkbookStream.h"

#include "core/files/FileAccess.h"
#include "core/files/FileSystem.h"
#include "export/WorkbookWriter.h"

#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStreamName = "standard output";
constexpr const char* kNotCopied = "the workbook could not be copied there";

/// How many names a new folder tries before the export gives up.
constexpr int kFolderAttempts = 16;

/// "relinkor-" and six letters or digits of chance.
std::string folderName(std::mt19937& chance) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
    std::string name = "relinkor-";
    for (int i = 0; i < 6; ++i) {
        name.push_back(kLetters[pick(chance)]);
    }
    return name;
}

ExportError noFolder(const std::error_code& error) {
    return ExportError::cannotWrite(kStreamName,
                                    "no temporary folder could be made: " + error.message());
}

/// A new folder only this user may enter, made through the file layer in
/// the system's temporary folder, removed with the workbook in it.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code error;
        const fs::path base = fs::temp_directory_path(error);
        if (error) {
            throw noFolder(error);
        }
        std::mt19937 chance(std::random_device{}());
        for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
            const fs::path folder = base / folderName(chance);
            error = files::fileSystem().createFolder(folder, 0700);
            if (!error) {
                path_ = folder;
                return;
            }
            if (error != std::errc::file_exists) {
                break;
            }
        }
        throw noFolder(error);
    }
    ~PrivateFolder() {
        files::fileSystem().remove(workbook()); // none there, when the writer made none
        files::fileSystem().remove(path_);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    fs::path workbook() const { return path_ / "workbook.xlsx"; }

private:
    fs::path path_;
};

} // namespace

void writeWorkbookTo(const ExportTable& table, std::ostream& out) {
    const PrivateFolder folder;
    writeWorkbookFile(table, folder.workbook(), kStreamName);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = files::readFileBytes(folder.workbook());
    } catch (const FileError&) {
        throw ExportError::cannotWrite(kStreamName, kNotCopied);
    }
    if (!out.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size())) ||
        !out.flush()) {
        throw ExportError::cannotWrite(kStreamName, kNotCopied);
    }
}

} // namespace relinkor
