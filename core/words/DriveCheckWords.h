#pragma once
// The drive check's words: the results, the kinds of item, what a result
// rests on, the summary of a check and the counts of a drive, and the
// sentence of the files a drive lacks. The one table of these words; each is
// marked for the windows' translation in the context kDriveCheckContext.

#include "core/drives/DriveCheck.h"
#include "core/drives/FileReferences.h"
#include "core/text/Counted.h"
#include "core/words/Sentence.h"

#include <cstddef>

namespace relinkor {

/// The context of the drive check's words for their translation.
inline constexpr const char* kDriveCheckContext = "relinkor::DriveCheck";

/// "found", "missing", ...
const char* resultWordOf(CheckResult result);

/// "Style", "Disk Link Style", "Midi song".
const char* kindWordOf(ItemKind kind);

/// "Styles", "Disk Link Styles", "Midi songs".
const char* kindPluralOf(ItemKind kind);

/// What a result rests on. The letters of its parts: 'p' the path found,
/// 'l' the folders looked in, 'c' the candidates, 'd' the drive, 'k' the
/// link code, 'r' the folders' reason.
Sentence detailOf(CheckResult result);

/// The other texts of the check, each with its %1, %2, ...
enum class CheckText {
    KindUsed,       // "%1: %2 used": the kind's plural, the count
    FoundCount,     // "%1 found"
    AllNotChecked,  // "not checked (no folder for %1)": the drives
    SomeNotChecked, // "%1 not checked (no folder for %2)": the count, the drives
    ResultCount,    // "%1 %2": the count, the result's word
    NoDriveUsed,    // no memory uses a style or song from a drive
    NoFolder,       // "%1: no folder": the drive
    DriveCounts,    // "%1, %2 found, %3 missing": the folders' count, found, missing
};
inline constexpr std::size_t kCheckTextCount = static_cast<std::size_t>(CheckText::DriveCounts) + 1;

const char* checkTextOf(CheckText text);

/// "%1: 1 folder" / "%1: %n folders": the drive.
Counted folderCountOf();

/// "1 style file is not in the %1 folders: %2" / "%n style files ...", or the
/// same of song files: the drive, the names.
Counted shortfallOf(bool styles);

} // namespace relinkor
