#pragma once
// The About and help windows are laid out in design units of 1/1440 inch,
// 15 units to a pixel at 96 dots per inch. Those sizes were made for a small
// dialog font; with a larger default font the whole layout grows by one
// factor, found from the font's metrics, so that no caption is clipped.

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QFontMetrics;

namespace relinkor::ui {

/// A rectangle in design units: left and top within the window, width, height.
struct UnitRect {
    int left;
    int top;
    int width;
    int height;
};

/// A caption that has to fit its control.
struct FittedCaption {
    QString text;
    UnitRect box;
    bool wraps;      // wrapped at word boundaries to the control's width
    QSize padding{}; // pixels the control keeps for itself around the text (both sides)
};

constexpr int kUnitsPerPixel = 15;

/// The pixel that a unit coordinate falls on at `scale` (1 = 15 units a pixel).
int unitsToPixels(int units, double scale);
/// The rectangle in pixels at `scale`. Edges are rounded, not sizes, so that
/// controls that line up in units line up in pixels.
QRect unitsToPixels(const UnitRect& box, double scale);
/// A size in units in pixels at `scale`.
QSize unitsToPixels(QSize units, double scale);

/// Whether `caption` fits its control at `scale` when drawn with `metrics`.
bool captionFits(const FittedCaption& caption, const QFontMetrics& metrics, double scale);

/// The smallest scale, 1 or more, at which every caption fits, in steps of 1/20.
double scaleToFit(const std::vector<FittedCaption>& captions, const QFontMetrics& metrics);

} // namespace relinkor::ui
