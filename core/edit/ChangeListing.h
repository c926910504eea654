#pragma once
// What an edit changes, in lines a user reads: one line for each memory and
// each Disk Link Style it changes, with the old and the new values.

#include "core/edit/EditPreview.h"

#include <string>
#include <vector>

namespace relinkor {

/// The lines of `changes` (as changedFields gives them), in their order, one
/// for each record or entry, its fields joined by ", ":
/// "A17 style link ZIP (ID5) -> Floppy (FDD)",
/// "B11 L-Freq 200Hz -> 400Hz, L-Gain 0db -> -3db",
/// "Disk Link Style 12 link ZIP (ID5) -> Floppy (FDD)".
std::vector<std::string> changeListing(const std::vector<FieldChange>& changes);

} // namespace relinkor
