#pragma once
// A new file beside the target of a save, removed unless it is renamed over
// the target: the target is either replaced whole or left as it was.

#include <filesystem>
#include <optional>
#include <string>

namespace relinkor {

class TemporaryFile {
public:
    /// Creates a new, empty, hidden file with a name of its own in `folder`.
    /// On failure gives nothing and sets `reason` to the system's text.
    static std::optional<TemporaryFile> createIn(const std::filesystem::path& folder,
                                                 std::string& reason);

    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Replaces `target` with this file; afterwards nothing is removed. On
    /// failure gives false and sets `reason`; the file is still removed
    /// when this object goes.
    bool renameTo(const std::filesystem::path& target, std::string& reason);

    /// Removes the file now; false with `reason` set when that fails.
    bool remove(std::string& reason);

private:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_; // empty once renamed, removed or moved from
};

} // namespace relinkor
