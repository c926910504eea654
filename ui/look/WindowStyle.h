#pragma once
// The style of a window: the application's style, with the coloured push
// buttons drawn as flat faces in their own colour (a paler face and grey
// caption when disabled, a bold focus frame), and the indicators of option
// buttons and check boxes and the arrows of drop-down lists grown by the
// window's layout scale, as its captions are.

#include <QColor>
#include <QProxyStyle>

class QAbstractButton;
class QWidget;

namespace relinkor::ui {

class WindowStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// A style over the application's style, owned by `owner`.
    explicit WindowStyle(QObject* owner);

    /// The layout scale of the window: 1 at its design size.
    void setScale(double scale);
    double scale() const { return scale_; }

    /// Gives `root` and every widget in it this style.
    void applyTo(QWidget& root);

    /// Makes `button` a flat face of `face` with a black caption; its
    /// disabled look is worked out from `face`.
    static void setFace(QAbstractButton* button, const QColor& face);
    /// The face of a disabled button whose enabled face is `face`.
    static QColor disabledFace(const QColor& face);
    /// The caption colours of a face button, enabled and disabled.
    static QColor captionColour() { return QColor(0, 0, 0); }
    /// Plainly dimmer than the enabled caption, and still 3:1 on the palest
    /// disabled face.
    static QColor disabledCaptionColour() { return QColor(110, 110, 110); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    int scaled(int pixels) const;

    double scale_ = 1.0;
};

} // namespace relinkor::ui
