#include "core/files/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#endif

namespace relinkor::detail {

namespace {

enum class Attempt { Locked, Held, Unsupported, Failed };

#if defined(_WIN32)
Attempt tryLock(std::FILE* file) {
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    OVERLAPPED whole{};
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                   MAXDWORD, &whole)) {
        return Attempt::Locked;
    }
    return GetLastError() == ERROR_LOCK_VIOLATION ? Attempt::Held : Attempt::Failed;
}
#else
bool meansNoLocks(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOLCK;
}

Attempt tryWholeFileLock(int fd) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return Attempt::Locked;
    }
    if (errno == EWOULDBLOCK) {
        return Attempt::Held;
    }
    return meansNoLocks(errno) ? Attempt::Unsupported : Attempt::Failed;
}

Attempt tryLock(std::FILE* file) {
    const int fd = fileno(file);
#if defined(F_OFD_SETLK)
    // An open-file-description lock: owned by this open of the file, not by
    // the process, so that two opens in one process exclude each other too;
    // released by the close. Also seen by programs that lock with fcntl.
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    request.l_len = 0; // to the end of the file, however long it is
    if (fcntl(fd, F_OFD_SETLK, &request) == 0) {
        return Attempt::Locked;
    }
    if (errno == EAGAIN || errno == EACCES) {
        return Attempt::Held;
    }
    if (errno != EINVAL) {
        return meansNoLocks(errno) ? Attempt::Unsupported : Attempt::Failed;
    }
    // a kernel without open-file-description locks
#endif
    return tryWholeFileLock(fd);
}
#endif

} // namespace

LockOutcome lockExclusively(std::FILE* file, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    Clock::duration pause = std::chrono::milliseconds(1);
    for (;;) {
        switch (tryLock(file)) {
        case Attempt::Locked:
            return LockOutcome::Locked;
        case Attempt::Unsupported:
            return LockOutcome::Unsupported;
        case Attempt::Failed:
            if (errno == EINTR) {
                continue;
            }
            return LockOutcome::Failed;
        case Attempt::Held:
            break;
        }
        const auto now = Clock::now();
        if (now >= deadline) {
            return LockOutcome::Busy;
        }
        // The holder is most likely another edit, done within milliseconds:
        // look often at first, then less.
        std::this_thread::sleep_for(std::min(pause, deadline - now));
        pause = std::min<Clock::duration>(pause * 2, std::chrono::milliseconds(50));
    }
}

} // namespace relinkor::detail
