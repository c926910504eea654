#pragma once
// The compare of two UPS files in the user's language: its summary, the
// other bytes that differ, the fields a take-over leaves and its name. In
// the C or an English locale each text is the core's own.

#include "core/compare/UpsCompare.h"
#include "core/edit/TakeOver.h"

#include <QString>
#include <string>
#include <vector>

namespace relinkor::ui {

/// "3 memories differ (styles 2, midis 1, equalizer 0); 1 Disk Link Style; 4 other bytes".
QString compareSummaryText(const UpsComparison& comparison);

/// "record A17: 2 other bytes differ", "bytes 0–11 (signature): 3 differ".
QString regionDifferenceSentence(const RegionDifference& difference);

/// "A17 style link: the two memories name other styles".
QString skipSentence(const TakeOverSkip& skip);

/// "Take over from gig-old.ups, 5 memories, 2 Disk Link Styles", from the
/// fields the take-over changes.
QString takeOverNameText(const std::string& sourceName, const std::vector<FieldChange>& fields);

} // namespace relinkor::ui
