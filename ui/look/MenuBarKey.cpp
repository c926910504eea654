/*
 * Adds a window-wide F10 action that opens the first usable menu of the menu bar, looked up at
 * each press so that later changes to the menus count.
 */
#include "ui/look/MenuBarKey.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace relinkor::ui {

void openMenuBarWithF10(QMainWindow& window) {
    auto* key = new QAction(&window);
    key->setObjectName(QStringLiteral("openMenuBar"));
    key->setShortcut(QKeySequence(Qt::Key_F10));
    key->setShortcutContext(Qt::WindowShortcut);
    window.addAction(key);
    QObject::connect(key, &QAction::triggered, &window, [&window] {
        QMenuBar* bar = window.menuBar();
        for (QAction* menu : bar->actions()) {
            // Hidden and disabled menus and separators are passed over; if nothing is left, the
            // key does nothing.
            if (menu->isVisible() && menu->isEnabled() && !menu->isSeparator()) {
                bar->setActiveAction(menu);
                return;
            }
        }
    });
}

} // namespace relinkor::ui
