#pragma once
// The files a drive check looked up, each once: the memories that name the
// same file on the same drive (its name in any letter case) share one entry,
// in the order of the first that names it.

#include "core/drives/DriveCheck.h"

#include <vector>

namespace relinkor::ui {

struct NeededFile {
    /// Every check of the file, one a memory or Disk Link Style that needs
    /// it, in memory order; the first stands for the file.
    std::vector<const CheckedItem*> checks;

    const CheckedItem& item() const { return *checks.front(); }
};

/// The files of `items` whose result is a problem, or all of them with
/// `found` too.
std::vector<NeededFile> neededFiles(const std::vector<CheckedItem>& items, bool found);

} // namespace relinkor::ui
