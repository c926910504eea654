/*
 * Spreads units of files over disks of one capacity, in the order given and without splitting a
 * unit. One disk is filled at a time; when the next unit does not fit, the disk is closed for good
 * and a new one begun. A file already on the current disk costs nothing more, but is stored again
 * on a later disk that needs it.
 */
#include "core/drives/DiskPlan.h"

#include "core/drives/DriveFiles.h"

#include <set>

namespace relinkor {

namespace {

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

// Counts only what the unit would add: names already on the disk are left out, and a name the unit
// lists twice counts once. The result points into `unit` and holds for this state of `current`
// only.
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

} // namespace

std::uint64_t roundUpToBlocks(std::uint64_t size, std::uint64_t blockSize) {
    if (blockSize <= 1) {
        return size;
    }
    // With blocks of 512, 1000 becomes 1511 / 512 = 2 blocks, or 1024; 1024 stays 1024 and 0 stays
    // 0.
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
            // Counted anew, since files shared with the closed disk were free there but have to be
            // stored on this one.
            addition = additionTo(current, unit, capacity);
        }
        addUnit(current, unit, addition);
        // Compared with an empty disk, this is true only when a single unit exceeds the capacity,
        // as other units are added only where they fit.
        if (!fits(DiskInProgress{}, Addition{current.disk.bytes, current.entries, {}}, capacity)) {
            current.disk.tooLarge = true;
        }
    }
    if (!current.disk.files.empty()) {
        disks.push_back(std::move(current.disk));
    }
    return disks;
}

} // namespace relinkor
