#pragma once
// The drive check in English: its results, what each rests on, the summary
// of a check, the counts of a drive and the files a drive lacks, made from
// the check's facts and the words of core/words/DriveCheckWords.

#include "core/drives/DriveCheck.h"
#include "core/drives/FileReferences.h"
#include "core/drives/MissingOnTarget.h"

#include <cstddef>
#include <string>

namespace relinkor {

/// "found", "missing", "ambiguous", "not checked", "folder unreadable",
/// "folder empty", "no such drive", "not a file name".
std::string checkResultText(CheckResult result);

/// "Style", "Disk Link Style", "Midi song".
std::string itemKindText(ItemKind kind);

/// What a result rests on: the path found, the folders looked in, the
/// candidates, the folders' reason, "no folder for ZIP (ID5)", ...
std::string checkDetail(const CheckedItem& item);

/// One line per kind that the file uses: "Styles: 40 used, 37 found, 3
/// missing; Disk Link Styles: 111 used, 111 found; Midi songs: 12 used, not
/// checked (no folder for ZIP (ID5))".
std::string checkSummary(const DriveCheckReport& report);

/// "Floppy (FDD): 2 folders, 37 found, 3 missing", or "ZIP (ID5): no folder".
std::string targetCountsText(const DriveCheckReport& report, LinkCode target);

/// "3 style files are not in the Floppy (FDD) folders: POP1.STL, BALLAD2.STL,
/// ..." (at most `shown` names, then "..."); "1 song file is not ...".
std::string shortfallText(const TargetShortfall& shortfall, LinkCode target, RelinkFiles files,
                          std::size_t shown = 3);

} // namespace relinkor
