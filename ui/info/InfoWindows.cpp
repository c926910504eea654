#include "ui/info/InfoWindows.h"

#include <QWidget>

namespace relinkor::ui {

QWidget* showAboutWindow() { return nullptr; }
QWidget* showHelpWindow() { return nullptr; }

} // namespace relinkor::ui
