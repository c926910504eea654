#pragma once
// A splitter whose position the program keeps: restored when it is made,
// kept each time the user moves it.

#include <QString>

class QSplitter;

namespace relinkor::ui {

/// Restores the position `splitter` was left at under the settings' `key`
/// and keeps it there whenever the user moves it.
void keepSplitterPosition(QSplitter& splitter, const QString& key);

} // namespace relinkor::ui
