/*
 * Holds widgets with rectangles in layout units and turns them into pixel geometry for a given
 * scale. Placing a widget only records an entry, and nothing moves until apply runs. apply leaves
 * the entries as they are, so it can run again with another scale.
 */
#include "ui/main/UnitLayout.h"

#include <cmath>

namespace relinkor::ui {

int UnitLayout::toPixels(int units, double scale) {
    return static_cast<int>(std::lround(units * scale / kUnitsPerPixel));
}

QSize UnitLayout::toPixels(QSize units, double scale) {
    return {toPixels(units.width(), scale), toPixels(units.height(), scale)};
}

void UnitLayout::place(QWidget* widget, int left, int top, int width, int height) {
    entries_.push_back({widget, QRect(left, top, width, height), 0});
}

// The thickness is in pixels and is not scaled. apply tells a line from a rectangle by linePixels
// being above zero.
void UnitLayout::placeLine(QWidget* widget, int left, int right, int top, int pixels) {
    entries_.push_back({widget, QRect(left, top, right - left, 0), pixels});
}

void UnitLayout::apply(double scale) const {
    for (const Entry& entry : entries_) {
        if (!entry.widget) {
            continue;
        }
        // Edges are rounded, not sizes, so that neighbours that touch in units
        // touch in pixels too.
        const int left = toPixels(entry.units.left(), scale);
        const int top = toPixels(entry.units.top(), scale);
        // QRect::right() is left + width - 1, hence the sum. Edges at 10.4 and 20.8 pixels round
        // to 10 and 21, a width of 11.
        const int right = toPixels(entry.units.left() + entry.units.width(), scale);
        if (entry.linePixels > 0) {
            entry.widget->setGeometry(left, top, right - left, entry.linePixels);
            continue;
        }
        const int bottom = toPixels(entry.units.top() + entry.units.height(), scale);
        entry.widget->setGeometry(left, top, right - left, bottom - top);
    }
}

} // namespace relinkor::ui
