/*
 * Chooses which file system the core talks to and supplies default versions of some of its calls.
 * A global atomic pointer holds a replacement, null meaning the system's own. The defaults are
 * built on the virtual calls list, linkInfo and open, so a replacement that overrides those also
 * serves them; openBeneath resolves its paths through the standard library first.
 */
#include "core/files/FileSystem.h"

#include <atomic>
#include <string>

namespace relinkor::files {

namespace {
std::atomic<FileSystem*> inUse{nullptr};
} // namespace

FileSystem& fileSystem() {
    FileSystem* replacement = inUse.load();
    return replacement != nullptr ? *replacement : systemFileSystem();
}

std::error_code FileSystem::listEntries(const std::filesystem::path& folder,
                                        std::vector<FolderEntry>& entries) {
    entries.clear();
    std::vector<std::string> names;
    if (const auto error = list(folder, names)) {
        return error;
    }
    for (std::string& name : names) {
        FileInfo seen;
        const auto error = linkInfo(folder / name, seen);
        // An entry that cannot be looked at is listed as Other instead of failing the whole
        // listing. The name is moved only after linkInfo has used it.
        entries.push_back(FolderEntry{std::move(name), error ? EntryType::Other : seen.type});
    }
    return {};
}

namespace {

/// Whether `inner` is `outer` or lies beneath it, both resolved paths.
bool isBeneath(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto part = inner.begin();
    for (const auto& step : outer) {
        if (part == inner.end() || *part != step) {
            return false;
        }
        ++part;
    }
    return true;
}

} // namespace

std::unique_ptr<File> FileSystem::openBeneath(const std::filesystem::path& folder,
                                              const std::filesystem::path& name,
                                              std::error_code& error) {
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) {
        return nullptr;
    }
    const std::filesystem::path resolved = std::filesystem::canonical(folder / name, error);
    if (error) {
        return nullptr;
    }
    // The folder itself is refused too. For folder /a/b, the name "../c" resolves to /a/c, whose
    // last part differs from b, so it fails.
    if (resolved == root || !isBeneath(resolved, root)) {
        error = std::make_error_code(std::errc::cross_device_link);
        return nullptr;
    }
    return open(resolved, OpenMode::Read, error);
}

std::error_code FileSystem::mountTable(std::string& text) {
    text.clear();
    std::error_code error;
    const auto file = open("/proc/self/mountinfo", OpenMode::Read, error);
    if (!file) {
        return error;
    }
    // The kernel makes the text as it is read; its length is not known first.
    std::uint8_t block[4096];
    for (std::uint64_t offset = 0;;) {
        std::size_t got = 0;
        if ((error = file->readAt(offset, block, sizeof block, got))) {
            return error;
        }
        text.append(reinterpret_cast<const char*>(block), got);
        offset += got;
        // A short read marks the end. A text of exactly 4096 bytes takes a second turn, which
        // reads 0 bytes.
        if (got < sizeof block) {
            return file->close();
        }
    }
}

// Only the pointer is kept, so the replacement must outlive this object. Nested uses must end in
// reverse order, since each destructor puts back what its constructor found.
UseFileSystem::UseFileSystem(FileSystem& replacement) : previous_(inUse.exchange(&replacement)) {}

UseFileSystem::~UseFileSystem() {
    inUse.store(previous_);
}

} // namespace relinkor::files
