/*
 * Checks captions against their boxes at a trial scale by turning design units into pixels, taking
 * off the padding and leaving the measuring to textFits().
 */
#include "ui/layout/FittedCaption.h"

#include "ui/layout/CaptionFit.h"

#include <QFontMetrics>

namespace relinkor::ui {

bool captionFits(const FittedCaption& caption, const QFontMetrics& metrics, double scale) {
    const QRect box = UnitLayout::toPixels(caption.box, scale);
    const int width = box.width() - caption.padding.width();
    const int height = box.height() - caption.padding.height();
    // The padding is in pixels and does not grow with the scale, so a small scale can leave no
    // room at all.
    if (width <= 0 || height <= 0) {
        return false;
    }
    const int flags = caption.wraps ? Qt::AlignLeft | Qt::TextWordWrap : 0;
    return textFits(metrics, QRect(0, 0, width, height), caption.text, flags);
}

bool captionsFit(const std::vector<FittedCaption>& captions, const QFontMetrics& metrics,
                 double scale) {
    for (const FittedCaption& caption : captions) {
        if (!captionFits(caption, metrics, scale)) {
            return false;
        }
    }
    return true;
}

} // namespace relinkor::ui
