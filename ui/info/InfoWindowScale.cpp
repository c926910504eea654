#include "ui/info/InfoWindowScale.h"

#include "ui/info/AboutLayout.h"
#include "ui/layout/FittedCaption.h"
#include "ui/layout/ScaleToFit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace relinkor::ui {

namespace {

// The windows grow at most to this factor to make room for the captions.
constexpr double kLargestScale = 8.0;

/// What a push button keeps around its text: the style's margin and frame on each side.
QSize buttonPadding(const QWidget& window) {
    const QStyle* style = window.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &window);
    return QSize(2 * (margin + frame), 2 * frame);
}

} // namespace

double infoWindowScale(QWidget& window) {
    window.ensurePolished(); // a style sheet's font is set when polished
    using namespace about;
    const std::vector<FittedCaption> captions{
        {shown(kTitle), kTitleBox, false},
        {shown(kVersion), kVersionBox, false},
        {shown(kDescription), kDescriptionBox, true},
        {shown(kCredit), kCreditBox, false},
        {shown(kOk), kOkBox, false, buttonPadding(window)},
    };
    const QFontMetrics metrics = window.fontMetrics();
    return scaleToFit([&](double scale) { return captionsFit(captions, metrics, scale); },
                      kLargestScale);
}

} // namespace relinkor::ui
