/*
 * Measures how far colours stand apart and derives from the palette a background for marked cells
 * with a text colour that reads on it. The search walks from the base colour through the highlight
 * to the palette's text colour, picks a text for each tint on the way and stops at the first pair
 * that meets the ratios.
 */
#include "ui/look/Contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace relinkor::ui {

namespace {

// Undoes the sRGB transfer curve, straight near black and a power above that, because luminance
// adds up only in linear light.
double linearChannel(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor colourApartFrom(const QColor& background, const QPalette& palette, double ratio) {
    QColor best;
    for (const QColor& text : {palette.color(QPalette::Active, QPalette::Text),
                               palette.color(QPalette::Active, QPalette::HighlightedText),
                               QColor(Qt::black), QColor(Qt::white)}) {
        if (contrastRatio(text, background) >= ratio) {
            return text;
        }
        if (!best.isValid() || contrastRatio(text, background) > contrastRatio(best, background)) {
            best = text;
        }
    }
    return best;
}

Tint markingTint(const QPalette& palette, double ratio, int hueTurn) {
    constexpr double kTextRatio = 4.5;
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor alternate = palette.color(QPalette::Active, QPalette::AlternateBase);
    QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    if (hueTurn != 0) {
        const QColor hsv = highlight.toHsv();
        // Qt gives a grey the hue -1, taken as 0 here. A hue of 300 turned by 90 wraps round to
        // 390 % 360 = 30.
        highlight = QColor::fromHsv((std::max(0, hsv.hue()) + hueTurn) % 360, hsv.saturation(),
                                    hsv.value());
    }
    // Beyond the highlight itself, on towards the text colour: a pale
    // highlight on a pale base still gets a tint that stands apart.
    const QColor far = palette.color(QPalette::Active, QPalette::Text);
    for (int step = 1; step <= 40; ++step) {
        // Steps 1 to 20 lead from the base to the highlight, 21 to 40 on to the text colour: step
        // 5 is a quarter of the first stretch, step 30 half of the second.
        const double share = step / 20.0;
        const QColor tint =
            share <= 1.0 ? mixed(base, highlight, share) : mixed(highlight, far, share - 1.0);
        const QColor text = colourApartFrom(tint, palette, kTextRatio);
        if (contrastRatio(tint, base) >= ratio && contrastRatio(tint, alternate) >= ratio &&
            contrastRatio(text, tint) >= kTextRatio) {
            return {tint, text};
        }
    }
    return {far, colourApartFrom(far, palette, kTextRatio)};
}

} // namespace relinkor::ui
