#pragma once
// A small, full device for tests: a tmpfs of a few hundred kilobytes mounted
// on a folder of the test's, filled to the last page. Mounting needs root;
// where it is refused the tests that need it are skipped with the reason.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace relinkor::testing {

class FullDevice {
public:
    /// Mounts a tmpfs of `size` bytes on the empty folder `mountPoint`, or
    /// returns null with `whyNot` set.
    static std::unique_ptr<FullDevice> mount(const std::filesystem::path& mountPoint,
                                             std::size_t size, std::string& whyNot);
    ~FullDevice();
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Fills every free block with a filler file, so that any write that
    /// needs a new block fails with "No space left on device".
    void fill();

private:
    explicit FullDevice(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

} // namespace relinkor::testing
