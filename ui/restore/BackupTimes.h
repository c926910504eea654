#pragma once
// The moments of backups as the restore list shows them: in local time and
// the user's locale, "3 Jan 2027, 17:42" ("3. Jan. 2027, 17:42" in German).
// Where two of the moments fall into one minute, those two show their
// seconds too, so that no two rows read alike.

#include "core/backups/BackupStamp.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace relinkor::ui {

/// `time` in local time, in the user's locale, with its seconds or without.
QString backupTimeText(BackupTime time, bool withSeconds = false);

/// The texts of `times`, by their places: to the minute, and to the second
/// where another of them falls into the same minute.
QStringList backupTimeTexts(const std::vector<BackupTime>& times);

} // namespace relinkor::ui
