/*
 * Mounts a size-limited tmpfs and writes to it until no space is left. A test creates its own
 * files between mount and fill, and the mount lasts as long as the object.
 */
#include "tests/faults/FullDevice.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace relinkor::testing {

std::unique_ptr<FullDevice> FullDevice::mount(const std::filesystem::path& mountPoint,
                                              std::size_t size, std::string& whyNot) {
    if (geteuid() != 0) {
        whyNot = "mounting a small tmpfs as a full device needs root";
        return nullptr;
    }
    const std::string options = "size=" + std::to_string(size) + ",mode=0777";
    if (::mount("relinkor-full", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.c_str()) != 0) {
        whyNot = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<FullDevice>(new FullDevice(mountPoint));
}

FullDevice::~FullDevice() {
    // MNT_DETACH takes the mount off the folder even while files on it are still open.
    umount2(path_.c_str(), MNT_DETACH);
}

void FullDevice::fill() {
    const auto filler = path_ / "filler";
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot create the filler file: " +
                                 std::string(std::strerror(errno)));
    }
    const std::vector<char> block(4096, 'F');
    for (;;) {
        // A short write is no end: the loop goes on until a write adds nothing. At 524288 bytes
        // that takes about 128 full blocks.
        const ssize_t n = write(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Saved before close, which may overwrite errno. A write of 0 bytes counts as a full
            // device.
            const int error = n < 0 ? errno : ENOSPC;
            close(fd);
            if (error != ENOSPC) {
                throw std::runtime_error("cannot fill the device: " +
                                         std::string(std::strerror(error)));
            }
            return;
        }
    }
}

} // namespace relinkor::testing
