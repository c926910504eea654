#pragma once
// A window's read of a file that another program may be changing. The read
// only tries the file's lock, so the window's thread never waits in it; a
// read that finds the file held is run again shortly, from the event loop,
// until the file is free or the wait an edit grants another is over.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace relinkor::ui {

class ReadWhenFree {
public:
    /// Reads run from `owner`'s thread; `wait` is how long a held file is
    /// tried again before the read gives up.
    ReadWhenFree(QObject* owner, std::chrono::milliseconds wait);

    /// After a read found the file held: true when `read` runs again
    /// shortly (the wait goes on), false when the wait is over, the first
    /// held read having been `wait` ago (the read reports the file busy).
    bool again(std::function<void()> read);

    /// The read is over (done, failed otherwise, or no longer wanted): no
    /// retry is pending, and the next held read starts a wait of its own.
    void stop();

    /// Whether a read waits to run again.
    bool pending() const { return timer_.isActive(); }

private:
    QTimer timer_;
    QElapsedTimer waited_;
    std::chrono::milliseconds wait_;
    std::function<void()> read_;
};

} // namespace relinkor::ui
