#include "core/files/TreeWalk.h"

#include "core/files/MountTable.h"

#include <algorithm>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace relinkor::files {
namespace {

class Walk {
public:
    Walk(const fs::path& root, const std::vector<fs::path>& mountPoints, WalkVisitor& visitor)
        : root_(comparablePath(root)), visitor_(visitor) {
        for (const auto& point : mountPoints) {
            mountPoints_.insert(comparablePath(point));
        }
    }

    WalkEnd run() {
        std::error_code error;
        auto top = fileSystem().openFolder(root_, error);
        FileInfo info;
        if (top && !(error = top->info(info))) {
            walkFolder(*top, {}, info.device);
        } else {
            visitor_.failed({}, error);
        }
        return cancelled_ ? WalkEnd::Cancelled : WalkEnd::Finished;
    }

private:
    bool stop() {
        if (!cancelled_ && visitor_.cancelled()) {
            cancelled_ = true;
        }
        return cancelled_;
    }

    bool isMountPoint(const fs::path& relative, const FileInfo& info, std::uintmax_t device) {
        return info.device != device || mountPoints_.count(root_ / relative) != 0;
    }

    void walkFolder(Folder& folder, const fs::path& relative, std::uintmax_t device) {
        std::vector<FolderEntry> entries;
        if (const auto error = folder.entries(entries)) {
            visitor_.failed(relative, error);
            return;
        }
        FileInfo after;
        if (folder.info(after) || after.linkCount == 0) {
            // removed while it was listed: what it held was not seen
            visitor_.failed(relative, std::make_error_code(std::errc::no_such_file_or_directory));
            return;
        }
        std::sort(entries.begin(), entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
        for (const FolderEntry& entry : entries) {
            if (stop()) {
                return;
            }
            visitEntry(folder, relative, entry, device);
        }
    }

    void visitEntry(Folder& folder, const fs::path& relative, const FolderEntry& entry,
                    std::uintmax_t device) {
        const fs::path path = relative / entry.name;
        if (entry.type == EntryType::Folder) {
            if (!isTrashFolder(entry.name)) {
                enterFolder(folder, path, entry.name, device);
            }
            return;
        }
        if (!visitor_.wanted(entry.name)) {
            return;
        }
        if (entry.type == EntryType::Link) {
            visitor_.link(path);
            return;
        }
        FileInfo info;
        if (const auto error = folder.entryInfo(entry.name, info)) {
            visitor_.failed(path, error);
            return;
        }
        if (info.type == EntryType::Missing) {
            return; // gone since the listing: as if never listed
        }
        if (info.type == EntryType::Link) {
            visitor_.link(path);
        } else if (info.type == EntryType::Folder) {
            enterFolder(folder, path, entry.name, device);
        } else {
            visitor_.file(path, entry.name, info, folder);
        }
    }

    void enterFolder(Folder& parent, const fs::path& path, const std::string& name,
                     std::uintmax_t device) {
        std::error_code error;
        auto folder = parent.openFolder(name, error);
        FileInfo info;
        if (!folder || (error = folder->info(info))) {
            visitor_.failed(path, error);
            return;
        }
        if (isMountPoint(path, info, device)) {
            visitor_.mountPoint(path);
            return;
        }
        walkFolder(*folder, path, device);
    }

    fs::path root_;
    std::set<fs::path> mountPoints_;
    WalkVisitor& visitor_;
    bool cancelled_ = false;
};

} // namespace

bool isTrashFolder(const std::string& name) {
    return name == ".Trash" || name.rfind(".Trash-", 0) == 0;
}

WalkEnd walkTree(const fs::path& root, const std::vector<fs::path>& mountPoints,
                 WalkVisitor& visitor) {
    return Walk(root, mountPoints, visitor).run();
}

} // namespace relinkor::files
