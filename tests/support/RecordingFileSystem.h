#pragma once
// A file system for tests that stands in front of the system's one while it
// lives: it records every call the core makes, in order, and lets a test
// answer a call with an error of its choosing or do something of its own
// first (rename a file over the one being edited, say), before the call is
// passed on to the system.

#include "core/files/FileSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace relinkor::testing {

/// One call of the core into the file layer.
struct FileCall {
    enum class Op {
        // calls on a path
        Open,
        CreateTemporary,
        Info,
        LinkInfo,
        Rename,
        Remove,
        CreateFolder,
        SetPermissions,
        SyncFolder,
        List,
        Space,
        Watch,
        // calls on an open file
        Read,
        Write,
        Sync,
        FileInfo,
        Lock,
        Close,
        SharedLock,
        // a walk's calls: the open of a folder (by a path or within an open
        // folder, its path then the folder's joined with the entry's name);
        // an open folder's listing is a List, a look at an entry a LinkInfo
        // and an open of a file within it an Open (ReadNoLink), each on the
        // entry's joined path
        OpenFolder,
        // a call on a path, numbered after the others
        ReadLink
    };
    Op op;
    std::filesystem::path
        path;     // the path named; for a call on an open file, the path it was opened by
    int file = 0; // the open file, numbered from 1 in the order of opening; 0 for calls on a path
    files::OpenMode mode = files::OpenMode::Read; // of an Open
    std::filesystem::path to = {};                // a rename's new name
    std::uint64_t offset = 0;                     // of a Read or Write
    std::size_t count = 0;                        // of a Read or Write
};

/// "Open", "Write", ... for messages.
std::string opName(FileCall::Op op);

class RecordingFileSystem : public files::FileSystem {
public:
    /// Answers a call before it is passed on: an error to return instead of
    /// passing it on, or none to pass it on. For a Lock or a SharedLock, the error
    /// resource_unavailable_try_again means that another holder has it.
    using Hook = std::function<std::error_code(const FileCall& call)>;

    /// Puts itself in use (files::fileSystem()) until it is destroyed.
    RecordingFileSystem();
    ~RecordingFileSystem() override;

    /// Sets the hook; none passes every call on.
    void setHook(Hook hook);

    /// Gives `table` as the mount table (mountinfo lines) from now on;
    /// nothing gives the system's again.
    void setMountTable(std::optional<std::string> table);

    /// The calls so far, in order.
    std::vector<FileCall> calls() const;
    /// The calls so far on `path` or on the files opened by it.
    std::vector<FileCall> callsOn(const std::filesystem::path& path) const;

    std::unique_ptr<files::File> open(const std::filesystem::path& path, files::OpenMode mode,
                                      std::error_code& error) override;
    std::unique_ptr<files::File> createTemporary(const std::filesystem::path& folder,
                                                 const std::string& prefix, unsigned permissions,
                                                 std::filesystem::path& created,
                                                 std::error_code& error) override;
    std::error_code info(const std::filesystem::path& path, files::FileInfo& out) override;
    std::error_code linkInfo(const std::filesystem::path& path, files::FileInfo& out) override;
    std::error_code readLink(const std::filesystem::path& link,
                             std::filesystem::path& target) override;
    std::error_code rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    std::error_code remove(const std::filesystem::path& path) override;
    std::error_code createFolder(const std::filesystem::path& path, unsigned permissions) override;
    std::error_code setPermissions(const std::filesystem::path& path,
                                   unsigned permissions) override;
    std::error_code syncFolder(const std::filesystem::path& folder) override;
    std::error_code list(const std::filesystem::path& folder,
                         std::vector<std::string>& names) override;
    std::error_code space(const std::filesystem::path& path, files::SpaceInfo& out) override;
    std::unique_ptr<files::Folder> openFolder(const std::filesystem::path& path,
                                              std::error_code& error) override;
    /// The system's mask, not recorded.
    unsigned creationMask() override;
    std::unique_ptr<files::ChangeWatch> watch(std::error_code& error) override;
    std::error_code mountTable(std::string& text) override;

    /// Records `call` and asks the hook; what the hook answers. For the files it opens.
    std::error_code enter(const FileCall& call);
    /// `file` (opened by `path`) with its calls recorded; null stays null.
    std::unique_ptr<files::File> wrapped(std::unique_ptr<files::File> file,
                                         const std::filesystem::path& path);
    /// `folder` (opened by `path`) with its calls recorded; null stays null.
    std::unique_ptr<files::Folder> wrappedFolder(std::unique_ptr<files::Folder> folder,
                                                 const std::filesystem::path& path);

private:
    files::FileSystem& system_;
    mutable std::mutex mutex_;
    std::vector<FileCall> calls_;
    Hook hook_;
    std::optional<std::string> mountTable_;
    int opened_ = 0;
    files::UseFileSystem inUse_;
};

/// A mount table's line that mounts a file system at `folder` (its spaces
/// escaped as the kernel writes them).
std::string mountLine(const std::filesystem::path& folder);

/// The position of the first call in `calls` from `from` on that `matches`,
/// or calls.size() when there is none.
std::size_t findCall(const std::vector<FileCall>& calls,
                     const std::function<bool(const FileCall&)>& matches, std::size_t from = 0);

} // namespace relinkor::testing
