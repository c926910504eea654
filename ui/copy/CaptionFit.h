#pragma once
// Whether the captions of the style copying dialog's controls are drawn whole
// with the font they use: check boxes, push buttons, frame captions, labels
// and the progress bar's text.

#include <QString>
#include <QStringList>

class QWidget;

namespace relinkor::ui::copy {

/// True when `text`, shown as the caption of `control`, is drawn whole.
bool captionFits(const QWidget& control, const QString& text);

/// Every control under `root` (shown or not) whose present caption does not
/// fit, as "objectName: caption".
QStringList clippedCaptions(const QWidget& root);

} // namespace relinkor::ui::copy
