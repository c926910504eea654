#pragma once
// A new file beside the target of a save, removed unless it is renamed
// over the target.

#include <filesystem>
#include <string>

namespace relinkor {

class TemporaryFile {
public:
    /// Creates a new, empty file with a name of its own in `folder`. `name`
    /// is how messages call the file being saved. Throws ExportError.
    static TemporaryFile createIn(const std::filesystem::path& folder, const std::string& name);

    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Replaces `target` with this file; afterwards nothing is removed.
    /// Throws ExportError, and the temporary file is still removed.
    void renameTo(const std::filesystem::path& target, const std::string& name);

private:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_; // empty once renamed or moved from
};

} // namespace relinkor
