#pragma once
// How far apart two colours are for the eye (the WCAG contrast ratio), and
// the tints the windows derive from their palette to meet a given ratio.

#include <QColor>

class QPalette;

namespace relinkor::ui {

/// The relative luminance of `colour`: 0 for black, 1 for white.
double relativeLuminance(const QColor& colour);

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

/// The palette's text colour, its highlighted text colour, black or white:
/// the first that stands at least `ratio` apart from `background`, else the
/// one that stands farthest apart. For text, or a mark drawn over a colour.
QColor colourApartFrom(const QColor& background, const QPalette& palette, double ratio);

/// A background that marks a cell and the text that goes on it.
struct Tint {
    QColor background;
    QColor text;
};

/// The palette's highlight mixed into its base until it stands at least
/// `ratio` apart from both the base and the alternate base (the rows of a
/// table) and a text colour reads on it at 4.5:1: the palette's text
/// colours, else black or white. `hueTurn` (degrees) turns the highlight's
/// hue first, for a second kind of mark beside the first.
Tint markingTint(const QPalette& palette, double ratio = 3.0, int hueTurn = 0);

} // namespace relinkor::ui
