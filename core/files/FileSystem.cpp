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

UseFileSystem::UseFileSystem(FileSystem& replacement) : previous_(inUse.exchange(&replacement)) {}

UseFileSystem::~UseFileSystem() {
    inUse.store(previous_);
}

} // namespace relinkor::files
