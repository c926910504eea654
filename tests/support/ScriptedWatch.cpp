/*
 * Stands in for the system's change watch with a pipe and a list of events, both guarded by one
 * mutex. A caller gets a watch from make(), registers the mount table, waits on the descriptor and
 * then drains. mountsChanged() queues an event and writes a byte, which turns the descriptor
 * readable. ScriptedWatches holds weak pointers, so a watch its caller has dropped is passed over.
 */
#include "tests/support/ScriptedWatch.h"

#include <fcntl.h>
#include <unistd.h>

namespace relinkor::testing {

namespace {

/// A watch handed out as the file system's own: it keeps its scripted watch
/// shared, so that the list of watches learns when it goes.
class HeldWatch : public files::ChangeWatch {
public:
    explicit HeldWatch(std::shared_ptr<ScriptedWatch> watch) : watch_(std::move(watch)) {}
    int descriptor() const override { return watch_->descriptor(); }
    std::error_code add(const std::filesystem::path& path, int& id) override {
        return watch_->add(path, id);
    }
    std::error_code addMountTable(int& id) override { return watch_->addMountTable(id); }
    void remove(int id) override { watch_->remove(id); }
    std::vector<files::WatchEvent> drain() override { return watch_->drain(); }

private:
    std::shared_ptr<ScriptedWatch> watch_;
};

} // namespace

ScriptedWatch::ScriptedWatch() {
    // Neither end may block: drain() reads until the pipe is empty and must then return, and a
    // full pipe must not stall mountsChanged().
    if (::pipe2(ends_, O_NONBLOCK | O_CLOEXEC) != 0) {
        ends_[0] = ends_[1] = -1;
    }
}

ScriptedWatch::~ScriptedWatch() {
    for (const int end : ends_) {
        if (end >= 0) {
            ::close(end);
        }
    }
}

std::error_code ScriptedWatch::add(const std::filesystem::path&, int& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    id = nextId_++;
    return {};
}

std::error_code ScriptedWatch::addMountTable(int& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    mountTable_ = id = nextId_++;
    return {};
}

void ScriptedWatch::remove(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (id == mountTable_) {
        mountTable_ = 0;
    }
}

std::vector<files::WatchEvent> ScriptedWatch::drain() {
    std::lock_guard<std::mutex> lock(mutex_);
    char bytes[64];
    // Emptied under the lock that mountsChanged() takes, so bytes and events go together and no
    // byte is left behind without its event.
    while (::read(ends_[0], bytes, sizeof bytes) > 0) {
    }
    std::vector<files::WatchEvent> events;
    events.swap(waiting_);
    return events;
}

void ScriptedWatch::mountsChanged() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Ids start at 1, so 0 means that no mount table is watched.
    if (mountTable_ == 0) {
        return;
    }
    files::WatchEvent event;
    event.watch = mountTable_;
    waiting_.push_back(event);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(ends_[1], &byte, 1);
}

std::unique_ptr<files::ChangeWatch> ScriptedWatches::make() {
    auto watch = std::make_shared<ScriptedWatch>();
    watches_.push_back(watch);
    return std::make_unique<HeldWatch>(std::move(watch));
}

void ScriptedWatches::mountsChanged() {
    for (const std::weak_ptr<ScriptedWatch>& held : watches_) {
        if (const auto watch = held.lock()) {
            watch->mountsChanged();
        }
    }
}

} // namespace relinkor::testing
