#include "ui/layout/ScaleToFit.h"

namespace relinkor::ui {

namespace {

constexpr double kFirstScale = 1.0;
constexpr double kScaleStep = 0.05;

} // namespace

double scaleToFit(const std::function<bool(double scale)>& fitsAt, double largest) {
    // The steps are added up, not multiplied out: the windows' geometry at
    // every scale depends on these exact values.
    double scale = kFirstScale;
    for (; scale < largest; scale += kScaleStep) {
        if (fitsAt(scale)) {
            break;
        }
    }
    return scale;
}

} // namespace relinkor::ui
