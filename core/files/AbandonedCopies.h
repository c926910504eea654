#pragma once
// The unfinished files a replace-whole save (core/files/ReplaceFile.h) left
// in a folder when its writer was killed: named as its new files are, and
// no longer locked by anyone. A live writer holds its lock, so it is never
// taken for one.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor::files {

/// Whether `name` is named as a replace-whole save's new file: ".relinkor-"
/// and six characters.
bool isReplaceTemporaryName(const std::string& name);

/// The names of `folder`'s regular files named as a replace-whole save's new
/// file whose lock can be taken at once; each is tried and let go, none is
/// removed. Files whose file system keeps no locks are left out: no one can
/// tell whether their writer lives.
std::vector<std::string> abandonedCopies(const std::filesystem::path& folder,
                                         std::error_code& error);

enum class AbandonedRemoval {
    Removed,
    InUse, // a writer holds it (or it is gone, or no longer one): left alone
    Failed // it could not be removed (the error code says why)
};

/// Removes the file `name` of `folder` if it is an abandoned copy: it takes
/// the file's lock without waiting, checks that the name still names the
/// file it locked, and removes it while it holds the lock.
AbandonedRemoval removeAbandonedCopy(const std::filesystem::path& folder, const std::string& name,
                                     std::error_code& error);

} // namespace relinkor::files
