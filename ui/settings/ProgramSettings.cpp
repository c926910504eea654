/*
 * Each call opens the per-user store anew and returns it without a copy, which QSettings forbids.
 */
#include "ui/settings/ProgramSettings.h"

namespace relinkor::ui {

QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("relinkor"),
                     QStringLiteral("relinkor"));
}

} // namespace relinkor::ui
