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
            device_ = info.device;
            push(std::move(top), {});
            walk();
        } else {
            visitor_.failed({}, error);
        }
        return cancelled_ ? WalkEnd::Cancelled : WalkEnd::Finished;
    }

private:
    /// A folder being walked: its entries in name order, and the next one.
    struct Level {
        std::unique_ptr<Folder> folder;
        fs::path relative;
        std::vector<FolderEntry> entries;
        std::size_t next = 0;
    };

    bool stop() {
        if (!cancelled_ && visitor_.cancelled()) {
            cancelled_ = true;
        }
        return cancelled_;
    }

    bool isMountPoint(const fs::path& relative, const FileInfo& info) {
        return info.device != device_ || mountPoints_.count(root_ / relative) != 0;
    }

    /// Depth first, each folder's entries in name order, with a stack of
    /// the open folders rather than a call for each level: a deep tree
    /// costs memory, never the stack.
    void walk() {
        while (!levels_.empty() && !stop()) {
            Level& level = levels_.back();
            if (level.next == level.entries.size()) {
                levels_.pop_back();
                continue;
            }
            const FolderEntry entry = level.entries[level.next++];
            visitEntry(level, entry);
        }
    }

    /// Lists `folder` and walks it next; a folder removed while it was
    /// listed is reported, since what it held was not seen.
    void push(std::unique_ptr<Folder> folder, const fs::path& relative) {
        Level level{std::move(folder), relative, {}, 0};
        if (const auto error = level.folder->entries(level.entries)) {
            visitor_.failed(relative, error);
            return;
        }
        FileInfo after;
        if (level.folder->info(after) || after.linkCount == 0) {
            visitor_.failed(relative, std::make_error_code(std::errc::no_such_file_or_directory));
            return;
        }
        std::sort(level.entries.begin(), level.entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
        levels_.push_back(std::move(level));
    }

    void visitEntry(Level& level, const FolderEntry& entry) {
        const fs::path path = level.relative / entry.name;
        if (entry.type == EntryType::Folder) {
            if (!isTrashFolder(entry.name)) {
                enterFolder(*level.folder, path, entry.name);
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
        if (const auto error = level.folder->entryInfo(entry.name, info)) {
            visitor_.failed(path, error);
            return;
        }
        if (info.type == EntryType::Missing) {
            return; // gone since the listing: as if never listed
        }
        if (info.type == EntryType::Link) {
            visitor_.link(path);
        } else if (info.type == EntryType::Folder) {
            enterFolder(*level.folder, path, entry.name);
        } else {
            visitor_.file(path, entry.name, info, *level.folder);
        }
    }

    /// Opens the folder `name` of `parent` to be walked next (this may move
    /// the levels, so `parent` is not used after it).
    void enterFolder(Folder& parent, const fs::path& path, const std::string& name) {
        std::error_code error;
        auto folder = parent.openFolder(name, error);
        FileInfo info;
        if (!folder || (error = folder->info(info))) {
            visitor_.failed(path, error);
            return;
        }
        if (isMountPoint(path, info)) {
            visitor_.mountPoint(path);
            return;
        }
        push(std::move(folder), path);
    }

    fs::path root_;
    std::set<fs::path> mountPoints_;
    WalkVisitor& visitor_;
    std::uintmax_t device_ = 0;
    std::vector<Level> levels_;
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
