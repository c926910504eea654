#pragma once
// What `show` prints of a loaded file, and every edit after its reload.

#include "core/format/UpsData.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace relinkor::cli {

/// The four lines "File: ...", "Styles: ...", "Midi's: ...", "Equalizer: ...",
/// then one line per link target of the styles and of the midis with its
/// count ("Style links to ZIP (ID5): 12", "Midi links to ID3: 4").
void printFileSummary(std::ostream& out, const std::filesystem::path& path, const UpsData& data);

/// printFileSummary with "File: " followed by `fileText` (printable) in
/// place of the file's name.
void printFileSummary(std::ostream& out, const std::string& fileText, const UpsData& data);

} // namespace relinkor::cli
