#pragma once
// What a relink would leave without its file: the table as the relink would
// leave it, and every style, Disk Link Style or song linked to the relink's
// target then whose file the target's drive folders do not hold. The main
// window's question before a relink, the preview's count and the command
// line's refusal all ask this.

#include "core/drives/MissingOnTarget.h"
#include "core/edit/GlobalEdits.h"

#include <cstdint>
#include <vector>

namespace relinkor {

/// For a style or midi relink `edit` of the file whose bytes are
/// `fileBytes`: the files that would be linked to its target and are not
/// found in the folders of the target (nothing checked when it has none).
TargetShortfall relinkShortfall(const GlobalEdit& edit, const std::vector<std::uint8_t>& fileBytes,
                                const ReadDriveFolders& folders, const CheckOptions& options = {});

/// The files a relink points at: styles for a style relink, songs for a
/// midi relink.
RelinkFiles relinkFilesOf(const GlobalEdit& edit);

} // namespace relinkor
