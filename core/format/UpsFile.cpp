#include "core/format/UpsFile.h"

#include "core/files/FileAccess.h"
#include "core/format/UpsError.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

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

std::vector<std::uint8_t> detail::readCheckedUpsBytes(detail::StdioFile& file, const fs::path& path) {
    const std::string name = displayName(path);
    auto bytes = detail::readPrefix(file, layout::kMinimumFileSize, name);
    if (!hasUpsSignature(bytes.data(), bytes.size())) {
        throw UpsError(UpsError::Kind::NotUpsFile,
                       name + " is no longer a Zarnu UPS-file. Nothing was written.");
    }
    if (bytes.size() < layout::kMinimumFileSize) {
        throw UpsError(UpsError::Kind::Incomplete,
                       name + " is an incomplete UPS file: it holds " +
                           std::to_string(bytes.size()) + " bytes, a complete one at least " +
                           std::to_string(layout::kMinimumFileSize) + ". Nothing was written.");
    }
    return bytes;
}

} // namespace relinkor
