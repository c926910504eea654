#pragma once
// The compare of two UPS files and a take-over in English, made from their
// facts and the words of core/words/CompareWords.

#include "core/compare/ByteRegions.h"
#include "core/compare/UpsCompare.h"
#include "core/edit/EditPreview.h"
#include "core/edit/TakeOver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace relinkor {

/// "3 memories differ (styles 2, midis 1, equalizer 0); 1 Disk Link Style; 4
/// other bytes", or "The files are the same.".
std::string compareSummary(const UpsComparison& comparison);

/// "bytes 0–11 (signature)", "record A17", "Disk Link Style 3", "bytes 89470
/// to the end".
std::string regionText(const ByteRegion& region);

/// "record A17: 2 other bytes differ", "bytes 0–11 (signature): 3 differ".
std::string regionDifferenceText(const RegionDifference& difference);

/// A skipped field in words: "A17 style link: the two memories name other styles".
std::string skipText(const TakeOverSkip& skip);

/// The change's name in Undo and Redo: "Take over from gig-old.ups, 5
/// memories, 2 Disk Link Styles", from the fields it changes.
std::string takeOverName(const std::string& sourceName, const std::vector<FieldChange>& fields);

/// The same, from the plan's bytes over `a`, the file they are written to.
std::string takeOverName(const std::string& sourceName, const std::vector<std::uint8_t>& a,
                         const std::vector<BytePatch>& patches);

} // namespace relinkor
