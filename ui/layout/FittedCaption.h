#pragma once
// A caption measured from the design before its control exists: its text,
// where the control stands in design units and what the control keeps for
// itself around the text. A window measures these with the font it will
// use to choose its scale before it builds its controls.

#include "ui/layout/UnitLayout.h"

#include <QSize>
#include <QString>
#include <vector>

class QFontMetrics;

namespace relinkor::ui {

struct FittedCaption {
    QString text;
    UnitRect box;
    bool wraps;      // wrapped at word boundaries to the control's width
    QSize padding{}; // pixels the control keeps for itself around the text (both sides)
};

/// Whether `caption` fits its control at `scale` when drawn with `metrics`.
bool captionFits(const FittedCaption& caption, const QFontMetrics& metrics, double scale);

/// Whether every one of `captions` fits at `scale`.
bool captionsFit(const std::vector<FittedCaption>& captions, const QFontMetrics& metrics,
                 double scale);

} // namespace relinkor::ui
