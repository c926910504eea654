#pragma once
// The question the main window's Styles and Midi's buttons ask first when
// the chosen target has drive folders and the relink would point memories at
// files that are not there: "3 style files are not in the Floppy (FDD)
// folders: POP1.STL, ... Relink anyway?", which offers to copy what the
// target lacks first. Without folders for the target nothing is asked.

#include "core/edit/GlobalEdits.h"
#include "core/format/PerformanceTable.h"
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

/// Asks relinkQuestion when there is one, with three answers: "Copy what
/// Floppy (FDD) lacks first...", "Relink anyway" and "Cancel" (the default).
/// The copy runs collectWithUser for the relink's files from the other drive
/// folders; then the question is checked again: with nothing missing any
/// more the relink goes ahead unasked, else it is asked again with the new
/// count. A list that cannot be read is reported and nothing is asked. True
/// when the relink may go ahead.
bool relinkMayGoAhead(PlatformTools& platform, QWidget* parent, const GlobalEdit& edit,
                      const PerformanceTable& table, const std::vector<std::uint8_t>& fileBytes,
                      const std::filesystem::path& listFile);

} // namespace relinkor::ui
