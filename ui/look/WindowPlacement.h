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

/// What decides where a window opens the first time beside the window it
/// belongs to; every rectangle a frame, in the screen's coordinates.
struct ClearOfFrame {
    QSize wanted;      // the frame's size as it would like to be
    QSize smallest;    // the least frame at which it is of use
    int sideWidth = 0; // the least width beside the anchor worth opening in
    QRect anchor;      // the window it belongs to
    int belowMenu = 0; // the top of the anchor's client area, under its menu bar
    QRect keep;        // the anchor's controls that stay in sight
    QRect area;        // the available area of the screen
};

/// Where the window opens, by the first rule that has room:
///  1. right of the anchor, else left of it, as tall as the area, where
///     `sideWidth` fits beside it;
///  2. below it, where `smallest` fits under it;
///  3. over the anchor below its menu bar, right of `keep`, where
///     `smallest` fits there; otherwise below `keep` to the bottom of the
///     area, over the rest of the anchor.
/// Never wider or taller than `wanted` except to reach `smallest` or the
/// area's height beside it; always inside `area` when `smallest` fits it,
/// and by the last rule as tall as the room below `keep`.
QRect clearOfFrame(const ClearOfFrame& place);

/// Moves and sizes `window` (not yet shown) by clearOfFrame, beside
/// `anchor`'s window, leaving `keep` (in `anchor`'s coordinates) in sight;
/// `smallest` is the least size at which the window is of use, `sideWidth`
/// the least width beside the anchor. Where the platform places windows
/// itself, the size still follows the rule.
void placeClearOf(QWidget& window, const QWidget& anchor, const QRect& keep, QSize smallest,
                  int sideWidth);

/// Once `window` is shown and its border known: shrinks it, as far as its
/// minimum size lets it, and moves it so that its frame lies inside the
/// available area of its screen.
void keepOnScreen(QWidget& window);

} // namespace relinkor::ui
