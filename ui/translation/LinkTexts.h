#pragma once
// The texts of links in the user's language: the drives keep their captions
// ("ZIP (ID5)", "Floppy (FDD)"), the words around them are the core's
// (core/format/LinkWords), translated. In the C or an English locale each
// text is the core's own.

#include "core/format/LinkStatistics.h"
#include "core/view/CellFacts.h"

#include <QString>
#include <string>

namespace relinkor::ui {

/// A drive's caption, "Internal" for a code that is no drive.
QString linkCodeText(LinkCode code);

/// As linkCodeText, and "Mixed ID's" for the mixed code.
QString summaryCodeText(LinkCode code);

/// A drive as the drive check names it: its caption, or "code 7".
QString driveText(LinkCode code);

/// A link cell of a table ("ZIP (ID5)", "Internal", "ID3 (no song)" for a
/// song link without a song, nothing for a cell without a byte), in the
/// user's language.
QString linkCellText(const CellFacts& facts);

/// "None", or "12 links to ZIP (ID5)".
QString summaryLabelText(const LinkTally& tally);

/// "ZIP (ID5): 10" a line, one a drive.
QString summaryBreakdownText(const LinkTally& tally);

/// Why the style copying may not run, empty when it may.
QString styleCopyingReason(const LinkStatistics& statistics);

} // namespace relinkor::ui
