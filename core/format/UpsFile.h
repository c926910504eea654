#pragma once
// Opening UPS files by their path. Every function opens the file, does its
// work and closes it before it returns; nothing is held open between calls.

#include "core/files/FileAccess.h"
#include "core/files/InputStream.h"
#include "core/format/UpsData.h"
#include "core/format/UpsError.h"

#include <chrono>
#include <filesystem>

namespace relinkor {

enum class SignatureCheck { UpsFile, NotUpsFile };

/// Reads the first 12 bytes and compares them with the signature. A file
/// shorter than 12 bytes is not a UPS file. Throws UpsError (NotAFile, Io)
/// when the path cannot be read at all.
SignatureCheck checkUpsSignature(const std::filesystem::path& path);

/// Reads the file once and decodes it, without the shared lock: for a read
/// that an edit makes again under its own lock before it writes, and for the
/// program's own copies of files. Throws UpsError.
UpsData loadUpsFile(const std::filesystem::path& path);

/// Reads the file once under the shared lock (core/format/LockedRead.h),
/// waiting at most `lockWait` for an edit of it, and decodes it. Throws
/// UpsError, Busy once an edit held the file for the whole wait.
UpsData loadUpsFileLocked(const std::filesystem::path& path, std::chrono::milliseconds lockWait);

/// Reads a UPS file from an input read once from start to end (standard
/// input) and decodes it, as loadUpsFile does; `name` names it in messages.
/// The input is read to its end, whatever it holds after the fields, but no
/// further once its start shows that it is no UPS file. Throws UpsError.
UpsData loadUpsInput(files::InputStream& input, const std::string& name);

/// Reads the start of an open file that an edit is about to change and
/// checks that it is still a complete UPS file. Throws UpsError (NotUpsFile
/// and Incomplete saying that nothing was written, Io).
std::vector<std::uint8_t> readCheckedUpsBytes(files::File& file, const std::filesystem::path& path);

/// Opens `path` for reading, as a UPS file to check before an edit:
/// readCheckedUpsBytes of it. Throws UpsError.
std::vector<std::uint8_t> readCheckedUpsFile(const std::filesystem::path& path);

/// Reads the whole file, however long up to files::kLargestWholeRead bytes,
/// under the shared lock as loadUpsFileLocked, checked as loadUpsFile checks
/// it (a UPS file, complete); a longer file is refused by its size before any
/// of it is read. Throws UpsError as loadUpsFileLocked, and TooLarge.
std::vector<std::uint8_t> readWholeUpsFile(const std::filesystem::path& path,
                                           std::chrono::milliseconds lockWait);

/// Runs `call`, a use of the file layer, reporting its FileError as a
/// UpsError (NotAFile, Io).
template <typename Call> auto asUpsError(Call&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const FileError& error) {
        throw UpsError(error);
    }
}

} // namespace relinkor
