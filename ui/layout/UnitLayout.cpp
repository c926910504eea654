/*
 * Keeps each control's rectangle in design units and works out its pixels afresh in apply(), so
 * rounding does not add up from scale to scale.
 */
#include "ui/layout/UnitLayout.h"

#include <cmath>

namespace relinkor::ui {

int UnitLayout::toPixels(int units, double scale) {
    return static_cast<int>(std::lround(units * scale / kUnitsPerPixel));
}

QSize UnitLayout::toPixels(QSize units, double scale) {
    return {toPixels(units.width(), scale), toPixels(units.height(), scale)};
}

QRect UnitLayout::toPixels(const UnitRect& units, double scale) {
    const int left = toPixels(units.left, scale);
    const int top = toPixels(units.top, scale);
    // At scale 1, left 20 and width 20 give edges 1 and 3, so 2 pixels; a neighbour at 40 starts
    // at 3.
    const int right = toPixels(units.left + units.width, scale);
    const int bottom = toPixels(units.top + units.height, scale);
    return QRect(left, top, right - left, bottom - top);
}

void UnitLayout::place(QWidget* widget, int left, int top, int width, int height) {
    entries_.push_back({widget, UnitRect{left, top, width, height}, 0});
}

void UnitLayout::placeLine(QWidget* widget, int left, int right, int top, int pixels) {
    entries_.push_back({widget, UnitRect{left, top, right - left, 0}, pixels});
}

void UnitLayout::apply(double scale) const {
    for (const Entry& entry : entries_) {
        // The QPointer turns null when its widget is deleted.
        if (!entry.widget) {
            continue;
        }
        QRect pixels = toPixels(entry.units, scale);
        // A line has a height of 0 units and would vanish without this.
        if (entry.linePixels > 0) {
            pixels.setHeight(entry.linePixels);
        }
        entry.widget->setGeometry(pixels);
    }
}

} // namespace relinkor::ui
