#pragma once
// Copying what a drive lacks, with the user: the folder of the drive to copy
// into (asked when it has several), the question that names what would be
// copied and what cannot be, the copy, and its report. The Drive Check's
// button and the relink's question both run it. It never writes the UPS
// file.

#include "core/drives/DriveFolders.h"
#include "core/format/LinkCode.h"
#include "core/format/PerformanceTable.h"
#include "ui/platform/PlatformTools.h"

namespace relinkor::ui {

struct CollectChoice {
    LinkCode target = link::kFloppy;
    bool styles = true; // the style files and the Disk Link Styles' files
    bool songs = false;
};

enum class CollectRun {
    NotRun,         // the drive has no folder, the files do not fit, the user said no, or it failed
    NothingLacking, // the folder holds everything the drive folders hold
    Copied,         // the copy ran (some files may have failed)
};

/// Copies into a folder of `choice.target` the files the memories of `table`
/// would need there, from the other drive folders of `folders`, asking
/// `platform` first and reporting the outcome.
CollectRun collectWithUser(PlatformTools& platform, QWidget* parent, const PerformanceTable& table,
                           const DriveFolders& folders, const CollectChoice& choice);

} // namespace relinkor::ui
