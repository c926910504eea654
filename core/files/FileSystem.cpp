#include "core/files/FileSystem.h"

#include <atomic>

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
        entries.push_back(FolderEntry{std::move(name), error ? EntryType::Other : seen.type});
    }
    return {};
}

std::error_code FileSystem::mountTable(std::string& text) {
    text.clear();
    return std::make_error_code(std::errc::function_not_supported);
}

UseFileSystem::UseFileSystem(FileSystem& replacement) : previous_(inUse.exchange(&replacement)) {}

UseFileSystem::~UseFileSystem() {
    inUse.store(previous_);
}

} // namespace relinkor::files
