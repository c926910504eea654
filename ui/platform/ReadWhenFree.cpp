#include "ui/platform/ReadWhenFree.h"

#include <utility>

namespace relinkor::ui {

namespace {

/// How soon a held file is tried again: an edit of the instrument's files
/// is done within milliseconds.
constexpr std::chrono::milliseconds kPause(50);

} // namespace

ReadWhenFree::ReadWhenFree(QObject* owner, std::chrono::milliseconds wait) : wait_(wait) {
    timer_.setSingleShot(true);
    timer_.setInterval(kPause);
    QObject::connect(&timer_, &QTimer::timeout, owner, [this] {
        // The read may start another retry: it runs on a copy.
        const auto read = read_;
        if (read) {
            read();
        }
    });
}

bool ReadWhenFree::again(std::function<void()> read) {
    if (!waited_.isValid()) {
        waited_.start();
    }
    if (std::chrono::milliseconds(waited_.elapsed()) >= wait_) {
        stop();
        return false;
    }
    read_ = std::move(read);
    timer_.start();
    return true;
}

void ReadWhenFree::stop() {
    timer_.stop();
    waited_.invalidate();
    read_ = nullptr;
}

} // namespace relinkor::ui
