#pragma once
// The Performance Memories window's two columns "Style file" and "Song
// file": whether each memory's style file and song file are in the drive
// folders of the drive it is linked to (found, missing, ambiguous, not
// checked, ...), from the drive folders the Drive Check keeps; and, for a
// relink the Preview shows, how many of the files it would point at the new
// drive's folders lack.

#include "core/drives/DriveCheck.h"
#include "core/edit/GlobalEdits.h"
#include "core/format/UpsData.h"
#include "ui/memories/MemoryCells.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <vector>

namespace relinkor::ui {

/// "Style file", "Song file".
QStringList fileCheckTitles();

/// The drive folders kept in `listFile`; none when it cannot be read (the
/// Drive Check says why).
DriveFolders keptDriveFolders(const std::optional<std::filesystem::path>& listFile);

/// Appends each memory row's two cells from `report` (null: no folder is
/// kept, so nothing is checked), and marks the rows with a file that will
/// not be found.
void appendFileChecks(std::vector<ShownRow>& rows, const DriveCheckReport* report);

/// For a style or midi relink: "; 3 of their style files are not in the
/// Floppy (FDD) folders (POP1.STL, BALLAD2.STL, ...)", from the folders as
/// `read` holds them; empty when the target has no folder or lacks nothing.
QString shortfallClause(const GlobalEdit& edit, const UpsData& data, const ReadDriveFolders& read);

} // namespace relinkor::ui
