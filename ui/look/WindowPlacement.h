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

/// Where a window of frame size `wanted` (no smaller than `smallest`) opens
/// on the `area` of a screen so that it leaves `anchor` (a frame) in sight:
/// right of it, else left of it, else below it, where the area has room
/// for the window at its smallest, made smaller to the room if need be;
/// where none has, below `keep` (the part of the anchor that holds its
/// controls, in the same coordinates) to the bottom of the area, over the
/// rest of the anchor. Always inside `area` when `smallest` fits it.
QRect clearOfFrame(QSize wanted, QSize smallest, const QRect& anchor, const QRect& keep,
                   const QRect& area);

/// Moves and sizes `window` (not yet shown) by clearOfFrame, beside
/// `anchor`'s window, leaving `keep` (in `anchor`'s coordinates) in sight;
/// `smallest` is the least size at which the window is of use. Where the
/// platform places windows itself, the size still follows the rule.
void placeClearOf(QWidget& window, const QWidget& anchor, const QRect& keep, QSize smallest);

/// Once `window` is shown and its border known: shrinks it, as far as its
/// minimum size lets it, and moves it so that its frame lies inside the
/// available area of its screen.
void keepOnScreen(QWidget& window);

} // namespace relinkor::ui
