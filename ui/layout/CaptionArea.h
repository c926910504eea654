#pragma once
// A control that draws its caption itself rather than leaving it to the
// style: where the caption goes and how it is laid out there, so that the
// caption can be measured as it is drawn.

#include <QRect>

namespace relinkor::ui {

class CaptionArea {
public:
    /// Where the caption is drawn, in the control's coordinates.
    virtual QRect captionArea() const = 0;
    /// The Qt::AlignmentFlag and Qt::TextFlag values it is drawn with;
    /// Qt::TextWordWrap lets it take more than one line.
    virtual int captionFlags() const = 0;

protected:
    CaptionArea() = default;
    CaptionArea(const CaptionArea&) = default;
    CaptionArea& operator=(const CaptionArea&) = default;
    ~CaptionArea() = default;
};

} // namespace relinkor::ui
