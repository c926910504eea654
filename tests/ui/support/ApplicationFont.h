#pragma once
// The font and style sheet a window test lays its windows out with.

#include <QApplication>
#include <QFont>
#include <QString>

namespace relinkor::testing {

/// Gives the application a font of `pointSize` points (0 keeps its font) and
/// `styleSheet`; the test's cleanup puts both back.
inline void useFontAndStyleSheet(int pointSize, const QString& styleSheet) {
    if (pointSize > 0) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    qApp->setStyleSheet(styleSheet);
}

} // namespace relinkor::testing
