#pragma once
// A change watch the test drives: the system's watch never sees a mount
// table the test wrote, so a WrittenMountTable that scripts its watches
// hands out these, and tells each of them when the test says the table
// changed. Their descriptor is a pipe's reading end, readable while changes
// wait, as a window's socket notifier expects.

#include "core/files/FileSystem.h"

#include <memory>
#include <mutex>
#include <vector>

namespace relinkor::testing {

class ScriptedWatch : public files::ChangeWatch {
public:
    ScriptedWatch();
    ~ScriptedWatch() override;
    ScriptedWatch(const ScriptedWatch&) = delete;
    ScriptedWatch& operator=(const ScriptedWatch&) = delete;

    int descriptor() const override { return ends_[0]; }
    /// Paths are not watched: only the mount table is scripted.
    std::error_code add(const std::filesystem::path& path, int& id) override;
    std::error_code addMountTable(int& id) override;
    void remove(int id) override;
    std::vector<files::WatchEvent> drain() override;

    /// The mount table changed: an event for its watch, if there is one.
    void mountsChanged();

private:
    int ends_[2] = {-1, -1};
    std::mutex mutex_;
    int mountTable_ = 0;
    int nextId_ = 1;
    std::vector<files::WatchEvent> waiting_;
};

/// The watches a file system handed out; the test tells all of them.
class ScriptedWatches {
public:
    std::unique_ptr<files::ChangeWatch> make();
    void mountsChanged();

private:
    /// Each watch stays alive until the last of its holders lets it go.
    std::vector<std::weak_ptr<ScriptedWatch>> watches_;
};

} // namespace relinkor::testing
