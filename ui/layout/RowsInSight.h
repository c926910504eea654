#pragma once
// A list or table that never shrinks below a number of its rows: its
// minimum height holds them with its header, its frame and a scroll bar
// along its foot.

class QAbstractItemView;

namespace relinkor::ui {

/// The height of one row of `view`: its row header's default for a table,
/// else the height of a line of its font with the style's margins.
int rowHeightOf(const QAbstractItemView& view);

/// The least height at which `view` shows `rows` whole rows.
int heightForRows(const QAbstractItemView& view, int rows);

/// Makes `view` no shorter than heightForRows(view, rows).
void keepRowsInSight(QAbstractItemView& view, int rows);

} // namespace relinkor::ui
