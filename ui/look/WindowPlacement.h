#pragma once
// Where a window opens: over or beside the window it belongs to, on that
// window's screen, and never larger than what the screen has room for.

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace relinkor::ui {

/// The screen `anchor` stands on, or the primary screen without an anchor.
QScreen* screenOf(const QWidget* anchor);

/// `wanted` (the area inside the window's border) made no larger than the
/// available area of `screen`, leaving room for a border like `anchor`'s.
QSize boundedToScreen(QSize wanted, const QScreen* screen, const QWidget* anchor = nullptr);

/// Moves `window` so that it is centred over `anchor`, wholly inside the
/// available area of `anchor`'s screen. Without an anchor it is centred on
/// the primary screen.
void placeOver(QWidget& window, const QWidget* anchor);

/// Moves `window` beside `anchor`, right of it or else left of it, where the
/// screen has room; otherwise below its title bar and menu, so that the
/// anchor's menu stays in sight. Always wholly inside the screen's
/// available area.
void placeBeside(QWidget& window, const QWidget* anchor);

/// Once `window` is shown and its border known: shrinks it, as far as its
/// minimum size lets it, and moves it so that its frame lies inside the
/// available area of its screen.
void keepOnScreen(QWidget& window);

} // namespace relinkor::ui
