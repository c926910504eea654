#pragma once
// The set list in the user's language: its title, the banks' headings, the
// columns' titles and the link cells. In the C or an English locale each
// text is the core's own.

#include "core/setlist/SetList.h"

#include <QString>

namespace relinkor::ui {

/// "(filtered: 'ballad', 14 of 192 memories)", "(3 selected memories)", or
/// "" for all the memories.
QString setListScope(const SetListChoice& choice);

/// "gig.ups — printed 2026-12-31", then the scope when not all are listed.
QString setListTitle(const QString& fileName, const QString& printedDate,
                     const SetListChoice& choice);

/// "Memory", "Song", "Style link", ...
QString setListColumnText(SetListColumn column);

/// `list`, built for `fileName`, `printedDate` and `choice`, with its title,
/// headings and link cells in the user's language.
SetList translatedSetList(SetList list, const QString& fileName, const QString& printedDate,
                          const SetListChoice& choice);

} // namespace relinkor::ui
