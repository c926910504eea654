#pragma once
// Whether the captions of a window's controls fit inside them with the font
// they are drawn in: labels, buttons (whose captions may wrap), option
// buttons, frame captions and every entry of a drop-down list.

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace relinkor::ui {

/// True when `text`, shown as the caption of `control`, is drawn whole.
bool captionFits(const QWidget& control, const QString& text);

/// Every visible control under `root` whose caption does not fit, as
/// "objectName: caption". For the controls in `alsoShown` the listed texts,
/// which the control may show later, are measured as well.
QStringList clippedCaptions(const QWidget& root,
                            const QHash<const QWidget*, QStringList>& alsoShown = {});

} // namespace relinkor::ui
