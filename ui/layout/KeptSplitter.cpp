/*
 * Restores a splitter's saved state once, then writes its state to the settings at each move.
 */
#include "ui/layout/KeptSplitter.h"

#include "ui/settings/ProgramSettings.h"

#include <QSettings>
#include <QSplitter>

namespace relinkor::ui {

void keepSplitterPosition(QSplitter& splitter, const QString& key) {
    const QByteArray state = programSettings().value(key).toByteArray();
    if (!state.isEmpty()) {
        splitter.restoreState(state);
    }
    // The splitter is also the connection's context, so the captured reference is not used after
    // it is gone.
    QObject::connect(&splitter, &QSplitter::splitterMoved, &splitter,
                     [&splitter, key] { programSettings().setValue(key, splitter.saveState()); });
}

} // namespace relinkor::ui
