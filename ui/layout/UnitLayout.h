#pragma once
// Places controls by a window's design units: 1/1440 inch, 15 units to a
// pixel at 96 dots per inch. Every rectangle is kept in units so that the
// whole layout can be drawn again at another scale with the same proportions.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace relinkor::ui {

/// A rectangle in design units: left and top within the parent, width, height.
struct UnitRect {
    int left;
    int top;
    int width;
    int height;
};

class UnitLayout {
public:
    static constexpr int kUnitsPerPixel = 15;

    /// The pixel a unit coordinate falls on at `scale` (1 = 15 units a pixel).
    static int toPixels(int units, double scale);
    /// A size in units in pixels at `scale`.
    static QSize toPixels(QSize units, double scale);
    /// The rectangle in pixels at `scale`. Edges are rounded, not sizes, so
    /// that neighbours that touch in units touch in pixels too.
    static QRect toPixels(const UnitRect& units, double scale);

    /// Keeps `widget` at left, top, width and height in units of its parent.
    void place(QWidget* widget, int left, int top, int width, int height);
    /// A horizontal line from `left` to `right` at `top` (units), `pixels` thick
    /// at every scale.
    void placeLine(QWidget* widget, int left, int right, int top, int pixels);

    /// Sets the geometry of every placed widget for `scale`.
    void apply(double scale) const;

private:
    struct Entry {
        QPointer<QWidget> widget;
        UnitRect units;
        int linePixels; // 0 for an ordinary control
    };
    std::vector<Entry> entries_;
};

} // namespace relinkor::ui
