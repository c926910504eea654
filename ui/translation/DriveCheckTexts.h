#pragma once
// The drive check's words in the user's language: the results, the kinds of
// item, what a result rests on, the counts of a drive and the summary of a
// check. In the C or an English locale each text is the core's own.

#include "core/drives/DriveCheck.h"
#include "core/drives/MissingOnTarget.h"

#include <QString>

namespace relinkor::ui {

/// "found", "missing", ...
QString resultWord(CheckResult result);

/// "Style", "Disk Link Style", "Midi song".
QString kindWord(ItemKind kind);

/// The file found, the folders looked in, the candidates, "no folder for
/// ZIP (ID5)", ...
QString resultDetail(const CheckedItem& item);

/// "Styles: 40 used, 37 found, 3 missing; ..." for every kind the file uses.
QString checkSummaryText(const DriveCheckReport& report);

/// "Floppy (FDD): 2 folders, 37 found, 3 missing", or "ZIP (ID5): no folder".
QString driveCountsText(const DriveCheckReport& report, LinkCode target);

/// "Floppy (FDD): 2 folders" before a check, "ZIP (ID5): no folder".
QString folderCountText(LinkCode target, std::size_t folders);

/// "3 style files are not in the Floppy (FDD) folders: POP1.STL, BALLAD2.STL,
/// ..." (at most `shown` names, then "...").
QString shortfallSentence(const TargetShortfall& shortfall, LinkCode target, RelinkFiles files,
                          std::size_t shown = 3);

} // namespace relinkor::ui
