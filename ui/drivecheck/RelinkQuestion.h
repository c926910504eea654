#pragma once
// The question the main window's Styles and Midi's buttons ask first when
// the chosen target has drive folders and the relink would point memories at
// files that are not there: "3 style files are not in the Floppy (FDD)
// folders: POP1.STL, ... Relink anyway?". Without folders for the target
// nothing is asked.

#include "core/edit/GlobalEdits.h"
#include "ui/platform/PlatformTools.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace relinkor::ui {

/// The question for `edit` of the file whose bytes are `fileBytes`, with
/// the drive folders kept in `listFile`; empty when nothing need be asked.
/// Throws Error when the list cannot be read.
QString relinkQuestion(const GlobalEdit& edit, const std::vector<std::uint8_t>& fileBytes,
                       const std::filesystem::path& listFile);

/// Asks relinkQuestion (Yes or No, No the default) when there is one; a
/// list that cannot be read is reported and nothing is asked. True when the
/// relink may go ahead.
bool relinkMayGoAhead(PlatformTools& platform, QWidget* parent, const GlobalEdit& edit,
                      const std::vector<std::uint8_t>& fileBytes,
                      const std::filesystem::path& listFile);

} // namespace relinkor::ui
