#pragma once
// The walk of a folder tree: every entry of every folder below a root,
// through open folders (openat, fstatat), so that no symbolic link is ever
// followed, not even one put in a folder's place while the walk runs. The
// walk does not enter another file system mounted inside the tree (it tells
// of it instead) and leaves out the trash folders of removable disks
// (".Trash-1000"). It knows files, not what they hold.

#include "core/files/FileSystem.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor::files {

/// What the walk meets, told as it meets it. Paths are relative to the root.
class WalkVisitor {
public:
    virtual ~WalkVisitor() = default;
    /// Whether the walk should stop now; asked before each entry.
    virtual bool cancelled() { return false; }
    /// Whether the walk should look at the file `name` at all (by its name).
    virtual bool wanted(const std::string& name) = 0;
    /// A wanted entry that is no folder and no link: a regular file, a FIFO,
    /// a device. `folder` is the open folder it is in, for openFile(name).
    virtual void file(const std::filesystem::path& relative, const std::string& name,
                      const FileInfo& info, Folder& folder) = 0;
    /// A folder (or the root: an empty path) that could not be opened or
    /// read, or an entry that could not be looked at: nothing below it was seen.
    virtual void failed(const std::filesystem::path& relative, std::error_code error) = 0;
    /// A folder on which another file system is mounted: not entered.
    virtual void mountPoint(const std::filesystem::path& relative) = 0;
    /// A wanted name that is a symbolic link: not followed.
    virtual void link(const std::filesystem::path& relative) = 0;
};

enum class WalkEnd {
    Finished, // every folder was walked (some may have failed: see failed())
    Cancelled // the visitor asked the walk to stop: the rest was not seen
};

/// Walks the tree at `root`. `mountPoints` are the mount points of the
/// mount table (absolute): a folder there, or on another device than its
/// parent, is a mount point.
WalkEnd walkTree(const std::filesystem::path& root,
                 const std::vector<std::filesystem::path>& mountPoints, WalkVisitor& visitor);

/// Whether `name` is a trash folder of a removable disk (".Trash-1000",
/// ".Trash").
bool isTrashFolder(const std::string& name);

} // namespace relinkor::files
