#pragma once
// Whether the captions of a window's controls are drawn whole with the font
// they use: labels, push buttons, check boxes, option buttons, frame
// captions, every entry of a drop-down list, the text of a progress bar and
// the captions of controls that draw them themselves (CaptionArea).

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QComboBox;
class QWidget;

namespace relinkor::ui {

/// True when `text` drawn with `metrics` fits inside `area`: on one line, or
/// wrapped at word boundaries when `flags` holds Qt::TextWordWrap.
bool textFits(const QFontMetrics& metrics, const QRect& area, const QString& text, int flags = 0);

/// Makes `list` at least wide enough for its style to draw each of its
/// entries whole (a style may draw the entry in less room than the list's
/// own size hint leaves it).
void fitListToEntries(QComboBox& list);

/// True when `text`, shown as the caption of `control`, is drawn whole.
bool captionFits(const QWidget& control, const QString& text);

/// Every control under `root`, shown or hidden for now, whose caption does
/// not fit, as "objectName: caption"; a hidden control that a layout
/// places is left out, having no room until it is shown. For the controls in `alsoShown` the
/// listed texts, which the control may show later, are measured as well.
QStringList clippedCaptions(const QWidget& root,
                            const QHash<const QWidget*, QStringList>& alsoShown = {});

} // namespace relinkor::ui
