// relinkor_read_files FILE...: the least a program that lists many files
// must do, the floor the command-line benchmarks measure relinkor-cli
// against: it reads each file whole with read(2) and prints one line for it,
// its name and its length.

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

/// The bytes of `path` read whole into `buffer`; -1 when it cannot be read.
long readWhole(const char* path, std::vector<char>& buffer) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    long total = 0;
    for (;;) {
        if (buffer.size() - static_cast<std::size_t>(total) < 4096) {
            buffer.resize(buffer.size() * 2);
        }
        const ssize_t got = ::read(fd, buffer.data() + total, buffer.size() - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ::close(fd);
            return got < 0 ? -1 : total;
        }
        total += got;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char> buffer(64 * 1024);
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const long length = readWhole(argv[i], buffer);
        if (length < 0) {
            std::fprintf(stderr, "relinkor_read_files: %s: cannot be read\n", argv[i]);
            status = 1;
            continue;
        }
        std::printf("%s\t%ld\n", argv[i], length);
    }
    return status;
}
