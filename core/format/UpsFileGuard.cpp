#include "core/format/UpsFileGuard.h"

#include "core/files/FileAccess.h"
#include "core/format/UpsError.h"
#include "core/format/UpsFile.h"

#include <system_error>

namespace relinkor {

namespace fs = std::filesystem;

namespace {

/// Whether `path` is an existing file that begins with the UPS signature.
bool holdsUpsFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    try {
        return checkUpsSignature(path) == SignatureCheck::UpsFile;
    } catch (const UpsError&) {
        return false; // unreadable: the writer reports what it meets
    }
}

} // namespace

void requireNoUpsFileAt(const fs::path& path, const fs::path& upsFile,
                        const UpsFileRefusal& refusal) {
    std::error_code ec;
    if (!upsFile.empty() && fs::equivalent(path, upsFile, ec)) {
        throw UpsFileTargetError(refusal.isUpsFile, {displayName(path), "", ""}, Written::Nothing);
    }
    if (holdsUpsFile(path)) {
        throw UpsFileTargetError(refusal.holdsUpsFile, {displayName(path), "", ""},
                                 Written::Nothing);
    }
}

} // namespace relinkor
