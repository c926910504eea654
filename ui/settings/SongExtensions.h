#pragma once
// The song file extensions the drive look-ups take (MID, KAR), as the Drive
// Check sets them: kept between runs and read by every window that looks a
// song up (the Drive Check, the Performance Memories window's "Song file",
// the relink question). None kept: a song's file may have any extension but
// .STL.

#include <QString>
#include <string>
#include <vector>

namespace relinkor::ui {

/// The extensions kept, as typed ("MID", "kar").
std::vector<std::string> keptSongExtensions();

/// Keeps `extensions`.
void keepSongExtensions(const std::vector<std::string>& extensions);

/// The extensions of a text such as "MID, KAR" or ".mid kar": the words
/// between spaces and commas, without a leading dot.
std::vector<std::string> songExtensionsOf(const QString& text);

/// "MID, KAR".
QString songExtensionsText(const std::vector<std::string>& extensions);

} // namespace relinkor::ui
