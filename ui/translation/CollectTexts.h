#pragma once
// What a copy of the files a drive lacks says, in the user's language: the
// line of each file, the space it needs and the plan of disks, from the
// words of core/words/CollectWords and core/words/SpaceWords. In the C or an
// English locale each text is the core's own.

#include "core/drives/Collect.h"
#include "core/drives/DiskPlan.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace relinkor::ui {

/// "12.30 MB", "40 KB", "512 bytes".
QString sizeWords(std::uint64_t bytes);

/// "FAT cannot hold the character \":\" in a name", ...; empty for None.
QString fatNameFaultSentence(const FatNameCheck& check);

/// "POP1.STL: copy from /mnt/zip/POP1.STL", "POP1 (song): missing: ...".
QString collectFileSentence(const CollectFile& file);

/// "disk 1: A11–B28, 40 files, 1.38 MB" a disk.
QStringList diskPlanSentences(const std::vector<PlannedDisk>& disks);

/// Why the files do not fit, then the plan of disks that would hold them.
QStringList spaceSentences(const CollectPlan& plan);

} // namespace relinkor::ui
