#pragma once
// A plan of disks for files that do not fit on one: the memories in memory
// order (A11 first), then the Disk Link Styles, each on the current disk
// until the next one's files do not fit, then on a new disk. A file that
// memories on two disks need goes on each, since each disk must play alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace relinkor {

/// What one disk holds.
struct DiskCapacity {
    std::uint64_t bytes = 0;
    std::uint64_t blockSize = 1;
    std::optional<std::size_t> rootEntries; // a FAT disk's fixed root folder
};

/// One memory or Disk Link Style, and the files it needs.
struct PlanUnit {
    std::string label; // "A11", "DLS 12"
    bool isDiskLinkStyle = false;
    struct File {
        std::string name;
        std::uint64_t size = 0;
    };
    std::vector<File> files;
};

struct PlannedDisk {
    std::string firstMemory, lastMemory; // empty when the disk holds no memory's files
    std::string firstDiskLinkStyle, lastDiskLinkStyle;
    std::vector<std::string> files;
    std::uint64_t bytes = 0; // the files rounded up to whole blocks
    bool tooLarge = false;   // one unit's files alone exceed a disk
};

/// The disks, in order; units without files are passed over.
std::vector<PlannedDisk> planDisks(const std::vector<PlanUnit>& units,
                                   const DiskCapacity& capacity);

/// `size` rounded up to a whole number of `blockSize` blocks.
std::uint64_t roundUpToBlocks(std::uint64_t size, std::uint64_t blockSize);

} // namespace relinkor
