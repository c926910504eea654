#pragma once
// Keeps tests away from the real home folder: the program saves backups
// under XDG_DATA_HOME, so every test process points it at a temporary folder
// of its own before the first fixture is written.

#include <filesystem>
#include <optional>
#include <string>

namespace relinkor::testing {

/// Points XDG_DATA_HOME of this process, and of every program it starts, at
/// a temporary folder that lives as long as the process, once. TempDir calls
/// it, so every test that writes a file runs on it.
void isolateDataHome();

/// XDG_DATA_HOME pointed at a fresh, empty folder while the object lives,
/// for a test that looks at the backups themselves; the previous value
/// comes back afterwards.
class ScopedDataHome {
public:
    ScopedDataHome();
    ~ScopedDataHome();
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Where the program keeps its backups under this data home.
    std::filesystem::path backupsRoot() const { return path_ / "relinkor" / "backups"; }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

} // namespace relinkor::testing
