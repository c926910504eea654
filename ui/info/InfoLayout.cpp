/*
 * Turns design units into pixels and searches for a scale at which a set of captions fits.
 * scaleToFit() tries rising scales, and for each one captionFits() converts the box, takes off the
 * padding and measures the text. The font metrics stay the same throughout; only the boxes grow.
 */
#include "ui/info/InfoLayout.h"

#include <QFontMetrics>
#include <cmath>

namespace relinkor::ui {

namespace {

constexpr double kScaleStep = 0.05;
constexpr double kLargestScale = 8.0;

} // namespace

int unitsToPixels(int units, double scale) {
    return static_cast<int>(std::lround(units * scale / kUnitsPerPixel));
}

// At scale 1, left 20 and width 20 give edges 1 and 3, so 2 pixels, where rounding the width alone
// would give 1.
QRect unitsToPixels(const UnitRect& box, double scale) {
    const int left = unitsToPixels(box.left, scale);
    const int top = unitsToPixels(box.top, scale);
    const int right = unitsToPixels(box.left + box.width, scale);
    const int bottom = unitsToPixels(box.top + box.height, scale);
    return QRect(left, top, right - left, bottom - top);
}

QSize unitsToPixels(QSize units, double scale) {
    return {unitsToPixels(units.width(), scale), unitsToPixels(units.height(), scale)};
}

bool captionFits(const FittedCaption& caption, const QFontMetrics& metrics, double scale) {
    const QRect box = unitsToPixels(caption.box, scale);
    const int width = box.width() - caption.padding.width();
    const int height = box.height() - caption.padding.height();
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (caption.wraps) {
        // The height is practically unlimited, so that only the width decides where lines break.
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20),
                                                  Qt::AlignLeft | Qt::TextWordWrap, caption.text);
        // A single word too long for the line shows up as excess width.
        return needed.width() <= width && needed.height() <= height;
    }
    return metrics.horizontalAdvance(caption.text) <= width && metrics.height() <= height;
}

double scaleToFit(const std::vector<FittedCaption>& captions, const QFontMetrics& metrics) {
    for (int step = 0;; ++step) {
        const double scale = 1.0 + step * kScaleStep;
        bool allFit = true;
        for (const FittedCaption& caption : captions) {
            allFit = allFit && captionFits(caption, metrics, scale);
        }
        // The upper limit ends the search even when a caption still does not fit.
        if (allFit || scale >= kLargestScale) {
            return scale;
        }
    }
}

} // namespace relinkor::ui
