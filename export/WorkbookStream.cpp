#include "export/WorkbookStream.h"

#include "export/WorkbookWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStreamName = "standard output";

/// A new folder only this user may enter (mkdtemp), removed with all in it.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "relinkor-XXXXXX").string();
        if (ec || ::mkdtemp(pattern.data()) == nullptr) {
            const int error = ec ? ec.value() : errno;
            throw ExportError::cannotWrite(kStreamName,
                                           std::string("no temporary folder could be made: ") +
                                               std::strerror(error));
        }
        path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

void writeWorkbookTo(const ExportTable& table, std::ostream& out) {
    const PrivateFolder folder;
    const fs::path file = folder.path() / "workbook.xlsx";
    writeWorkbookFile(table, file, kStreamName);
    std::ifstream in(file, std::ios::binary);
    if (!in || !(out << in.rdbuf()) || !out.flush()) {
        throw ExportError::cannotWrite(kStreamName, "the workbook could not be copied there");
    }
}

} // namespace relinkor
