#include "core/drives/DiskPlan.h"

#include "core/drives/DriveFiles.h"

#include <cstdio>
#include <set>

namespace relinkor {

namespace {

constexpr std::uint64_t kKilobyte = 1024;
constexpr std::uint64_t kMegabyte = 1000 * kKilobyte;

struct DiskInProgress {
    PlannedDisk disk;
    std::set<std::string> names;
    std::size_t entries = 0;
};

struct Addition {
    std::uint64_t bytes = 0;
    std::size_t entries = 0;
    std::vector<const PlanUnit::File*> files;
};

Addition additionTo(const DiskInProgress& current, const PlanUnit& unit,
                    const DiskCapacity& capacity) {
    Addition addition;
    std::set<std::string> seen;
    for (const PlanUnit::File& file : unit.files) {
        if (current.names.count(file.name) == 0 && seen.insert(file.name).second) {
            addition.bytes += roundUpToBlocks(file.size, capacity.blockSize);
            addition.entries += fatEntriesOf(file.name);
            addition.files.push_back(&file);
        }
    }
    return addition;
}

bool fits(const DiskInProgress& current, const Addition& addition, const DiskCapacity& capacity) {
    return current.disk.bytes + addition.bytes <= capacity.bytes &&
           (!capacity.rootEntries || current.entries + addition.entries <= *capacity.rootEntries);
}

void addUnit(DiskInProgress& current, const PlanUnit& unit, const Addition& addition) {
    std::string& first =
        unit.isDiskLinkStyle ? current.disk.firstDiskLinkStyle : current.disk.firstMemory;
    std::string& last =
        unit.isDiskLinkStyle ? current.disk.lastDiskLinkStyle : current.disk.lastMemory;
    if (first.empty()) {
        first = unit.label;
    }
    last = unit.label;
    for (const PlanUnit::File* file : addition.files) {
        current.names.insert(file->name);
        current.disk.files.push_back(file->name);
    }
    current.disk.bytes += addition.bytes;
    current.entries += addition.entries;
}

std::string rangeText(const std::string& first, const std::string& last) {
    return first == last ? first : first + "\u2013" + last;
}

} // namespace

std::uint64_t roundUpToBlocks(std::uint64_t size, std::uint64_t blockSize) {
    if (blockSize <= 1) {
        return size;
    }
    return (size + blockSize - 1) / blockSize * blockSize;
}

std::vector<PlannedDisk> planDisks(const std::vector<PlanUnit>& units,
                                   const DiskCapacity& capacity) {
    std::vector<PlannedDisk> disks;
    DiskInProgress current;
    for (const PlanUnit& unit : units) {
        if (unit.files.empty()) {
            continue;
        }
        Addition addition = additionTo(current, unit, capacity);
        if (!current.disk.files.empty() && !fits(current, addition, capacity)) {
            disks.push_back(std::move(current.disk));
            current = DiskInProgress{};
            addition = additionTo(current, unit, capacity);
        }
        addUnit(current, unit, addition);
        if (!fits(DiskInProgress{}, Addition{current.disk.bytes, current.entries, {}}, capacity)) {
            current.disk.tooLarge = true;
        }
    }
    if (!current.disk.files.empty()) {
        disks.push_back(std::move(current.disk));
    }
    return disks;
}

std::string sizeText(std::uint64_t bytes) {
    char text[32];
    if (bytes >= kMegabyte) {
        std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / kMegabyte);
    } else if (bytes >= kKilobyte) {
        std::snprintf(text, sizeof text, "%llu KB",
                      static_cast<unsigned long long>((bytes + kKilobyte - 1) / kKilobyte));
    } else {
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
    }
    return text;
}

std::vector<std::string> diskPlanLines(const std::vector<PlannedDisk>& disks) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const PlannedDisk& disk = disks[i];
        std::string line = "disk " + std::to_string(i + 1) + ": ";
        std::string ranges;
        if (!disk.firstMemory.empty()) {
            ranges = rangeText(disk.firstMemory, disk.lastMemory);
        }
        if (!disk.firstDiskLinkStyle.empty()) {
            // "DLS 1–40": the second number without its "DLS "
            const std::string& first = disk.firstDiskLinkStyle;
            const std::string& last = disk.lastDiskLinkStyle;
            ranges += (ranges.empty() ? "" : ", ") +
                      (first == last ? first : first + "\u2013" + last.substr(last.find(' ') + 1));
        }
        line += ranges + ", " + std::to_string(disk.files.size()) +
                (disk.files.size() == 1 ? " file, " : " files, ") + sizeText(disk.bytes);
        if (disk.tooLarge) {
            line += " (more than one disk holds: it cannot play from one disk)";
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace relinkor
