#pragma once
// The one factor by which both information windows grow from their design
// size, so that the About window's captions fit in the default font.

class QWidget;

namespace relinkor::ui {

/// The layout scale for `window`'s font and style, once polished: 1 when the design sizes
/// hold every caption, more when the font needs room.
double infoWindowScale(QWidget& window);

} // namespace relinkor::ui
