#include "core/UpsFile.h"

#include "core/FileAccess.h"
#include "core/UpsError.h"
#include "core/UpsLayout.h"
#include "core/UpsParser.h"

namespace relinkor {

namespace fs = std::filesystem;

namespace {
detail::StdioFile openForReading(const fs::path& path) {
    detail::requireRegularFileOrMissing(path);
    detail::StdioFile file(path, "rb");
    if (!file) {
        throw UpsError(UpsError::Kind::Io, "Cannot open " + displayName(path) +
                                               " for reading: " + detail::systemReason() + ".");
    }
    return file;
}
} // namespace

std::string displayName(const fs::path& path) {
    const auto name = path.filename().string();
    return name.empty() ? path.string() : name;
}

SignatureCheck checkUpsSignature(const fs::path& path) {
    auto file = openForReading(path);
    const auto bytes = detail::readPrefix(file, layout::kSignatureSize, displayName(path));
    return hasUpsSignature(bytes.data(), bytes.size()) ? SignatureCheck::UpsFile
                                                       : SignatureCheck::NotUpsFile;
}

UpsData loadUpsFile(const fs::path& path) {
    auto file = openForReading(path);
    // Nothing past the last field is read, so the prefix is the whole of what
    // the program needs, whatever the file holds after it.
    const auto bytes = detail::readPrefix(file, layout::kMinimumFileSize, displayName(path));
    file.close();
    return parseUpsData(bytes.data(), bytes.size(), displayName(path));
}

} // namespace relinkor
