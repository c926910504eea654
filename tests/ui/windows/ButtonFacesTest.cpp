// The coloured buttons as painted: a flat face of their own colour, a
// caption that can be read against it (4.5 : 1 enabled, 3 : 1 disabled), a
// disabled face that plainly differs from the enabled one, and a focus frame
// that stands out from the face. Measured on the pixels the window paints.

#include "tests/ui/main/MainWindowHarness.h"
#include "tests/ui/support/ScriptedPlatformTools.h"
#include "ui/copy/CpyForm.h"
#include "ui/main/WrapButton.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <cmath>
#include <map>

using namespace relinkor;
using namespace relinkor::testing;

namespace {

double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

/// The contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// What a button looks like as painted.
struct Painted {
    QColor face;       // the most common colour inside the border
    double faceShare;  // the part of the inside that is exactly that colour
    double caption;    // the best contrast of a caption pixel against the face
    double focusFrame; // contrast of the ring just inside the border against the face
};

Painted paintedLook(QPushButton& button) {
    const QImage picture = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = picture.devicePixelRatio();
    const QRect inside = QRect(QPoint(0, 0), picture.size()).adjusted(2, 2, -2, -2);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    Painted look;
    look.face = QColor(most->first);
    look.faceShare = double(most->second) / (inside.width() * inside.height());

    // The caption is drawn inside the contents area of the button.
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect captionArea(contents.topLeft() * ratio, contents.size() * ratio);
    look.caption = 1.0;
    for (int y = captionArea.top(); y <= captionArea.bottom(); ++y) {
        for (int x = captionArea.left(); x <= captionArea.right(); ++x) {
            look.caption = std::max(look.caption, contrast(QColor(picture.pixel(x, y)), look.face));
        }
    }
    // The focus frame runs between the border and the caption: sample the
    // middle of the left and the top side there.
    const int middleY = picture.height() / 2;
    const int middleX = picture.width() / 2;
    look.focusFrame = 21.0;
    for (int inset = int(2 * ratio); inset < int(4 * ratio); ++inset) {
        look.focusFrame =
            std::min({look.focusFrame, contrast(QColor(picture.pixel(inset, middleY)), look.face),
                      contrast(QColor(picture.pixel(middleX, inset)), look.face)});
    }
    return look;
}

QString describe(const Painted& look) {
    return QStringLiteral("face %1 (%2 %), caption %3 : 1, focus frame %4 : 1")
        .arg(look.face.name())
        .arg(int(look.faceShare * 100))
        .arg(look.caption, 0, 'f', 2)
        .arg(look.focusFrame, 0, 'f', 2);
}

/// A copy dialog with Copy enabled or disabled.
struct CopyDialog {
    PerformanceTable table;
    ScriptedPlatformTools platform;
    TempDir folder;
    ui::CpyForm dialog{table, platform};

    explicit CopyDialog(bool enabled) {
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
        if (enabled) {
            const QString path = QString::fromStdString(folder.path().string());
            platform.setNextFolder(path);
            dialog.findChild<QPushButton*>(QStringLiteral("fromDir"))->click();
            platform.setNextFolder(path);
            dialog.findChild<QPushButton*>(QStringLiteral("toDir"))->click();
            dialog.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
        }
    }
};

} // namespace

class ButtonFacesTest : public QObject {
    Q_OBJECT
private slots:
    void facesAndCaptions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        const QColor grey(192, 192, 192);
        const QColor green(0, 192, 0);
        QTest::newRow("Style copying") << "OpenCpyForm" << grey;
        QTest::newRow("Save data in Excel") << "Display" << grey;
        QTest::newRow("Styles") << "savStyle" << green;
        QTest::newRow("Midi's") << "savMidi" << green;
        QTest::newRow("Equalizer") << "savEQ" << green;
        QTest::newRow("Copy") << "cpyStyles" << green;
    }

    void facesAndCaptions() {
        QFETCH(QString, button);
        QFETCH(QColor, face);
        std::map<bool, Painted> looks;
        for (bool enabled : {true, false}) {
            if (button == QLatin1String("cpyStyles")) {
                CopyDialog copy(enabled);
                auto* control = copy.dialog.findChild<QPushButton*>(button);
                QCOMPARE(control->isEnabled(), enabled);
                looks[enabled] = paintedLook(*control);
            } else {
                MainWindowHarness harness;
                if (enabled) {
                    harness.open(harness.write("PERFORM.UPS", floppyFixture()));
                }
                auto* control = harness.find<QPushButton>(button.toLatin1().constData());
                QCOMPARE(control->isEnabled(), enabled);
                looks[enabled] = paintedLook(*control);
            }
        }
        const Painted& on = looks[true];
        const Painted& off = looks[false];
        const QString seen =
            QStringLiteral("enabled: %1; disabled: %2").arg(describe(on), describe(off));
        QVERIFY2(on.face == face, qPrintable(seen));
        QVERIFY2(on.faceShare > 0.5, qPrintable(QStringLiteral("a flat face; ") + seen));
        QVERIFY2(on.caption >= 4.5, qPrintable(seen));
        QVERIFY2(off.caption >= 3.0, qPrintable(seen));
        // The caption dims with the face: a disabled button looks disabled.
        QVERIFY2(off.caption * 1.5 <= on.caption, qPrintable(seen));
        // Plainly different: paler by a clear step of lightness.
        QVERIFY2(contrast(on.face, off.face) >= 1.3, qPrintable(seen));
    }

    void focusFrameStandsOut_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Style copying") << "OpenCpyForm";
        QTest::newRow("Styles") << "savStyle";
    }

    void focusFrameStandsOut() {
        QFETCH(QString, button);
        MainWindowHarness harness;
        harness.open(harness.write("PERFORM.UPS", floppyFixture()));
        auto* control = harness.find<QPushButton>(button.toLatin1().constData());
        harness.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&harness.window));
        const Painted before = paintedLook(*control);
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const Painted focused = paintedLook(*control);
        QVERIFY2(before.focusFrame < 1.5, qPrintable(describe(before)));
        QVERIFY2(focused.focusFrame >= 3.0, qPrintable(describe(focused)));
    }
};

QTEST_MAIN(ButtonFacesTest)
#include "ButtonFacesTest.moc"
