#pragma once
// Which memories a print from the Performance Memories window holds: what
// its memories table shows, in the order shown.

#include "core/setlist/SetList.h"

#include <QString>

class QTableView;

namespace relinkor::ui {

/// The set list's choice of the memories `view` shows over its sorting and
/// filtering model: the selected rows when any is selected; else the rows
/// the filter keeps when it hides any (`filterText` the typed text,
/// `onlyMakesMixed` whether only the rows that make a summary mixed are
/// kept); else all 192. Rows in the order the view shows them.
SetListChoice printedChoice(const QTableView& view, const QString& filterText, bool onlyMakesMixed);

} // namespace relinkor::ui
