#pragma once
// What assistive technology reads for the controls whose role or name Qt
// cannot tell by itself: lines drawn as separators, and fields named by the
// button beside them.

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace relinkor::ui {

/// Announces `line` (a plain widget drawn as a rule) as a separator rather
/// than as a frame.
void announceAsSeparator(QWidget* line);

/// Announces `window`, a plain widget shown as a window of its own, as a
/// window (Qt reads such a widget as a mere part of a window).
void announceAsWindow(QWidget* window);

/// Names `field` after `button`'s caption and ties the two together: the
/// field is labelled by the button, the button labels the field.
void labelFieldWith(QLabel* field, QAbstractButton* button);

/// The caption as it is read: without the '&' of an access key.
QString readableCaption(const QString& caption);

} // namespace relinkor::ui
