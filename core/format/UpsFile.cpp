/*
 * Fetches the bytes of a UPS file and either decodes them with parseUpsData or returns them raw
 * once they pass the signature and length checks. The reads go through asUpsError, so a FileError
 * of the file layer reaches the caller as a UpsError. A buffer shorter than asked for is left to
 * those checks, which tell a foreign file from an incomplete one.
 */
#include "core/format/UpsFile.h"

#include "core/files/FileAccess.h"
#include "core/format/LockedRead.h"
#include "core/format/UpsLayout.h"
#include "core/format/UpsParser.h"

namespace relinkor {

namespace fs = std::filesystem;

SignatureCheck checkUpsSignature(const fs::path& path) {
    const auto bytes =
        asUpsError([&] { return files::readFileBytes(path, layout::kSignatureSize); });
    return hasUpsSignature(bytes.data(), bytes.size()) ? SignatureCheck::UpsFile
                                                       : SignatureCheck::NotUpsFile;
}

UpsData loadUpsFile(const fs::path& path) {
    // Nothing past the last field is read, so the prefix is the whole of what
    // the program needs, whatever the file holds after it.
    const auto bytes =
        asUpsError([&] { return files::readFileBytes(path, layout::kMinimumFileSize); });
    return parseUpsData(bytes.data(), bytes.size(), displayName(path));
}

UpsData loadUpsFileLocked(const fs::path& path, std::chrono::milliseconds lockWait) {
    const auto file = openLockedForReading(path, lockWait);
    const std::string name = displayName(path);
    // Reads from the handle opened under the lock, not by path again, so the bytes come from the
    // very file that was locked.
    const auto bytes =
        asUpsError([&] { return files::readBytes(*file, name, 0, layout::kMinimumFileSize); });
    return parseUpsData(bytes.data(), bytes.size(), name);
}

UpsData loadUpsInput(files::InputStream& input, const std::string& name) {
    const auto bytes =
        asUpsError([&] { return files::readAtMost(input, name, layout::kMinimumFileSize); });
    // A full prefix with the signature may have more input behind it, so the rest is drained; on a
    // pipe, stopping early could make the writing program fail. Anything else goes straight to
    // parseUpsData, which throws if the prefix is short or foreign.
    if (bytes.size() == layout::kMinimumFileSize && hasUpsSignature(bytes.data(), bytes.size())) {
        asUpsError([&] { return files::skipToEnd(input, name); });
    }
    return parseUpsData(bytes.data(), bytes.size(), name);
}

std::vector<std::uint8_t> readCheckedUpsBytes(files::File& file, const fs::path& path) {
    const std::string name = displayName(path);
    auto bytes =
        asUpsError([&] { return files::readBytes(file, name, 0, layout::kMinimumFileSize); });
    // The same two checks as in parseUpsData, made here so that the errors carry Written::Nothing.
    // The signature goes first: 500 foreign bytes give NoLongerUpsFile, 500 bytes that begin with
    // it give Incomplete.
    if (!hasUpsSignature(bytes.data(), bytes.size())) {
        throw UpsError(ErrorId::NoLongerUpsFile, {name, {}, {}}, Written::Nothing);
    }
    if (bytes.size() < layout::kMinimumFileSize) {
        throw UpsError(ErrorId::Incomplete,
                       {name,
                        {},
                        {},
                        {std::to_string(bytes.size()), std::to_string(layout::kMinimumFileSize)}},
                       Written::Nothing);
    }
    return bytes;
}

std::vector<std::uint8_t> readCheckedUpsFile(const fs::path& path) {
    const auto file = asUpsError([&] { return files::openForReading(path); });
    return readCheckedUpsBytes(*file, path);
}

std::vector<std::uint8_t> readWholeUpsFile(const fs::path& path,
                                           std::chrono::milliseconds lockWait) {
    const auto file = openLockedForReading(path, lockWait);
    const std::string name = displayName(path);
    // refused by its size before any of it is read
    auto bytes = asUpsError([&] { return files::readWhole(*file, name); });
    // The decoded data is dropped. Only the first kMinimumFileSize bytes are looked at; what
    // follows them is returned as read.
    parseUpsData(bytes.data(), bytes.size(), name); // its checks, its messages
    return bytes;
}

} // namespace relinkor
