/*
 * Works out where a window goes on its anchor's screen and moves or resizes it to fit. The rules
 * reckon with frames, the window with its border, while resize() takes the size without it, so the
 * border is added before a rule is applied and taken off again after. Until a window is shown its
 * own border is unknown and the anchor's stands in for it; keepOnScreen() corrects the result once
 * the real one is known. The placing functions end by pulling the frame inside the screen's
 * available area.
 */
#include "ui/look/WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace relinkor::ui {

namespace {

/// The border a window manager puts around a window, as it does around
/// `anchor`; none before it has one.
QSize borderOf(const QWidget* anchor) {
    if (!anchor || !anchor->isVisible()) {
        return {};
    }
    const QWidget* window = anchor->window();
    return window->frameGeometry().size() - window->size();
}

/// `frame` moved, not resized, so that as much of it as can lies inside
/// `area`, its top-left corner first.
QRect inside(QRect frame, const QRect& area) {
    // QRect::right() is the last column inside, hence the + 1. In an area from 0 to 1919 a frame
    // 400 wide at 1700 moves to 1520. The area's left edge is applied last, so a frame wider than
    // the area starts at that edge and runs over on the right.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

/// The window's frame as it will be once shown, at its present size.
QRect frameAt(const QWidget& window, const QWidget* anchor) {
    const QSize border =
        window.isVisible() ? window.frameGeometry().size() - window.size() : borderOf(anchor);
    return QRect(QPoint(0, 0), window.size() + border);
}

void moveFrameTo(QWidget& window, const QRect& frame) {
    // move() places the frame's top-left corner.
    window.move(frame.topLeft());
}

} // namespace

QScreen* screenOf(const QWidget* anchor) {
    if (anchor && anchor->window()->screen()) {
        return anchor->window()->screen();
    }
    return QGuiApplication::primaryScreen();
}

QSize boundedToScreen(QSize wanted, const QScreen* screen, const QWidget* anchor) {
    if (!screen) {
        return wanted;
    }
    const QSize room = screen->availableGeometry().size() - borderOf(anchor);
    // Width and height are cut separately: 800 x 1200 in a room of 1900 x 1000 becomes 800 x 1000.
    return wanted.boundedTo(room);
}

void placeOver(QWidget& window, const QWidget* anchor) {
    QScreen* screen = screenOf(anchor);
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect frame = frameAt(window, anchor);
    // Without an anchor the area itself is the rectangle to centre on.
    const QRect over = anchor ? anchor->window()->frameGeometry() : area;
    frame.moveCenter(over.center());
    moveFrameTo(window, inside(frame, area));
    if (window.screen() != screen) {
        window.setScreen(screen);
    }
}

void keepOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize border = window.frameGeometry().size() - window.size();
    // The minimum size wins over the screen: where it exceeds the area, the window keeps it and
    // runs over at the right or bottom. With an area of 1280 x 720 and a border of 16 x 39 the
    // room is 1264 x 681.
    const QSize room = (area.size() - border).expandedTo(window.minimumSize());
    if (window.width() > room.width() || window.height() > room.height()) {
        window.resize(window.size().boundedTo(room));
    }
    // Read again, because the resize above may have changed the frame.
    const QRect frame = window.frameGeometry();
    const QRect moved = inside(frame, area);
    if (moved != frame) {
        moveFrameTo(window, moved);
    }
}

QRect clearOfFrame(const ClearOfFrame& place) {
    const QRect& anchor = place.anchor;
    const QRect& area = place.area;
    const QSize smallest = place.smallest;
    const QSize wanted = place.wanted.expandedTo(smallest);
    const int width = std::min(wanted.width(), area.width());
    // The free columns right of the anchor: an anchor ending at 1499 in an area ending at 1919
    // leaves 420. With a `sideWidth` of 400 and a wanted width of 600, the frame then opens at
    // 1500, 420 wide.
    const int roomRight = area.right() - anchor.right();
    const int roomLeft = anchor.left() - area.left();
    const int roomBelow = area.bottom() - anchor.bottom();
    const int sideWidth = std::max(place.sideWidth, smallest.width());
    QRect frame;
    if (roomRight >= sideWidth) {
        frame = QRect(anchor.right() + 1, area.top(), std::min(wanted.width(), roomRight),
                      area.height());
    } else if (roomLeft >= sideWidth) {
        const int beside = std::min(wanted.width(), roomLeft);
        frame = QRect(anchor.left() - beside, area.top(), beside, area.height());
    } else if (roomBelow >= smallest.height()) {
        frame = QRect(anchor.left(), anchor.bottom() + 1, width, roomBelow);
    } else if (area.right() - place.keep.right() >= smallest.width()) {
        // Over the anchor's buttons, beside the controls it keeps in sight.
        const int top = std::max(area.top(), place.belowMenu);
        frame = QRect(place.keep.right() + 1, top,
                      std::min(wanted.width(), area.right() - place.keep.right()),
                      area.bottom() + 1 - top);
    } else {
        // Over the part of the anchor below the controls it keeps in sight,
        // shorter than of use rather than over them.
        const int top = place.keep.bottom() + 1;
        // When `keep` reaches the bottom of the area no height is left; the least of 1 keeps the
        // rectangle valid, and inside() then pulls it up into the area.
        frame = QRect(anchor.left(), top, width, std::max(1, area.bottom() + 1 - top));
    }
    return inside(frame, area);
}

void placeClearOf(QWidget& window, const QWidget& anchor, const QRect& keep, QSize smallest,
                  int sideWidth) {
    QScreen* screen = screenOf(&anchor);
    if (!screen) {
        return;
    }
    const QWidget* owner = anchor.window();
    const QSize border = borderOf(owner);
    const auto* main = qobject_cast<const QMainWindow*>(owner);
    const QWidget* client = main ? main->centralWidget() : nullptr;
    ClearOfFrame place;
    // The sizes passed in are without a border, while clearOfFrame() compares frames, so the
    // border is added here and taken off again for resize().
    place.wanted = window.size() + border;
    place.smallest = smallest + border;
    place.sideWidth = sideWidth;
    place.anchor = owner->frameGeometry();
    place.belowMenu = client ? client->mapToGlobal(QPoint(0, 0)).y() : owner->geometry().top();
    // Only the corner needs mapping to the screen; the size is the same in both coordinate
    // systems.
    place.keep = QRect(anchor.mapToGlobal(keep.topLeft()), keep.size());
    place.area = screen->availableGeometry();
    const QRect frame = clearOfFrame(place);
    window.resize(frame.size() - border);
    moveFrameTo(window, frame);
    if (window.screen() != screen) {
        window.setScreen(screen);
    }
}

void placeBeside(QWidget& window, const QWidget* anchor) {
    if (!anchor) {
        placeOver(window, anchor);
        return;
    }
    QScreen* screen = screenOf(anchor);
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QWidget* owner = anchor->window();
    const QRect next = owner->frameGeometry();
    QRect frame = frameAt(window, anchor);
    frame.moveTop(next.top());
    // Placed at next.right() + 1, the frame ends at next.right() + its width: an anchor ending at
    // 1199 and a frame 500 wide end at 1699, which fits an area ending at 1919.
    if (next.right() + frame.width() <= area.right()) {
        frame.moveLeft(next.right() + 1);
    } else if (next.left() - frame.width() >= area.left()) {
        frame.moveRight(next.left() - 1);
    } else {
        // No room at either side: below the title bar and the menu, so that
        // the menu stays in reach.
        const auto* main = qobject_cast<const QMainWindow*>(owner);
        const QWidget* client = main ? main->centralWidget() : nullptr;
        const int below = client ? client->mapToGlobal(QPoint(0, 0)).y() : owner->geometry().top();
        frame.moveLeft(next.left() + (next.width() - frame.width()) / 2);
        frame.moveTop(below);
        // Shorter, as far as it may be made, rather than over the menu.
        const int border = frame.height() - window.height();
        const int roomBelow = area.bottom() + 1 - below;
        if (frame.height() > roomBelow) {
            // With 600 free below, a border of 30 and a minimum of 400 the window becomes 570
            // high. A minimum of 650 wins instead, and inside() then moves the 680 high frame up
            // by 80, over the menu.
            const int height = std::max(window.minimumHeight(), roomBelow - border);
            window.resize(window.width(), height);
            // Keeps the frame in step with the resized window, since inside() goes by the frame's
            // height.
            frame.setHeight(height + border);
        }
    }
    moveFrameTo(window, inside(frame, area));
    if (window.screen() != screen) {
        window.setScreen(screen);
    }
}

} // namespace relinkor::ui
