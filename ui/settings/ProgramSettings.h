#pragma once
// The one place the windows keep what they remember between runs. On Linux
// the file is $XDG_CONFIG_HOME/relinkor/relinkor.conf (~/.config/relinkor/
// relinkor.conf when XDG_CONFIG_HOME is unset).

#include <QSettings>
#include <QString>

namespace relinkor::ui {

/// The program's settings, read and written through QSettings.
QSettings programSettings();

/// The keys, one a fact.
namespace settingsKey {
inline const QString kRecentFiles = QStringLiteral("MainWindow/recentFiles");
inline const QString kExportFolder = QStringLiteral("Export/folder");
inline const QString kPdfFolder = QStringLiteral("Export/pdfFolder");
inline const QString kMemoriesGeometry = QStringLiteral("PerformanceMemories/geometry");
inline const QString kMemoriesColumns = QStringLiteral("PerformanceMemories/columns");
inline const QString kDiskLinkStylesColumns =
    QStringLiteral("PerformanceMemories/diskLinkStyleColumns");
inline const QString kMemoriesTab = QStringLiteral("PerformanceMemories/tab");
inline const QString kSongExtensions = QStringLiteral("DriveCheck/songExtensions");
inline const QString kDriveCheckSplitter = QStringLiteral("DriveCheck/splitter");
inline const QString kDriveCheckFoldersSplitter = QStringLiteral("DriveCheck/foldersSplitter");
} // namespace settingsKey

} // namespace relinkor::ui
