// Design units to pixels: how a coordinate rounds at a scale, and that a
// layout rounds edges so that controls touching in units touch in pixels.

#include "ui/layout/UnitLayout.h"

#include <QTest>
#include <QWidget>

using relinkor::ui::UnitLayout;
using relinkor::ui::UnitRect;

// Checks the conversion of design units, 15 to a pixel at scale 1, first on bare numbers and then
// on widgets that a UnitLayout moves. The layout tests place child widgets in units, call apply()
// with a scale and read the geometry back.
class UnitLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void coordinateRoundsToNearestPixel_data();
    void coordinateRoundsToNearestPixel();
    void neighboursTouchAtEveryScale_data();
    void neighboursTouchAtEveryScale();
    void lineKeepsItsThickness();
    void removedWidgetIsSkipped();
};

void UnitLayoutTest::coordinateRoundsToNearestPixel_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 1.3 << 0;
    QTest::newRow("one pixel") << 15 << 1.0 << 1;
    QTest::newRow("under half a pixel") << 7 << 1.0 << 0;
    QTest::newRow("over half a pixel") << 8 << 1.0 << 1;
    // 2550 units are 170 pixels, and 170 * 1.25 is 212.5, a tie that goes up to 213.
    QTest::newRow("exact half rounds up") << 2550 << 1.25 << 213;
    QTest::newRow("grown by a fifth") << 5730 << 1.2 << 458;
    QTest::newRow("negative half rounds away from zero") << -2550 << 1.25 << -213;
}

void UnitLayoutTest::coordinateRoundsToNearestPixel() {
    QFETCH(int, units);
    QFETCH(double, scale);
    QFETCH(int, pixels);
    QCOMPARE(UnitLayout::toPixels(units, scale), pixels);
    QCOMPARE(UnitLayout::toPixels(QSize(units, units), scale), QSize(pixels, pixels));
}

void UnitLayoutTest::neighboursTouchAtEveryScale_data() {
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 1.05, 1.2, 1.25, 1.3, 1.55, 2.0}) {
        QTest::newRow(qPrintable(QString::number(scale))) << scale;
    }
}

void UnitLayoutTest::neighboursTouchAtEveryScale() {
    QFETCH(double, scale);
    // Sizes that alone would round differently: 7.5, 15.5 and 22.5 pixels at scale 1.
    QWidget parent;
    auto* first = new QWidget(&parent);
    auto* second = new QWidget(&parent);
    auto* below = new QWidget(&parent);
    UnitLayout layout;
    // The right edge of first is 113 + 232 = 345, the left edge of second. At scale 1.25 that edge
    // is 28.75, so 29; rounding 113 and 232 apart would give 9 + 19 = 28 and leave a gap of one
    // pixel.
    layout.place(first, 113, 7, 232, 338);
    layout.place(second, 345, 7, 113, 338);
    layout.place(below, 113, 345, 345, 112);
    layout.apply(scale);

    // QRect::right() and bottom() name the last pixel inside the rectangle, hence the + 1 to reach
    // the neighbour's first pixel.
    QCOMPARE(first->geometry().right() + 1, second->geometry().left());
    QCOMPARE(first->geometry().bottom() + 1, below->geometry().top());
    QCOMPARE(below->geometry().left(), first->geometry().left());
    QCOMPARE(below->geometry().right(), second->geometry().right());
    QCOMPARE(first->geometry(), UnitLayout::toPixels(UnitRect{113, 7, 232, 338}, scale));
}

void UnitLayoutTest::lineKeepsItsThickness() {
    QWidget parent;
    auto* line = new QWidget(&parent);
    UnitLayout layout;
    layout.placeLine(line, 0, 8520, 15, 2);
    // One layout is applied at three scales in turn, so apply() must start from the stored units
    // and not from the last geometry. The thickness 2 is in pixels already and is not scaled.
    for (const double scale : {1.0, 1.3, 2.5}) {
        layout.apply(scale);
        QCOMPARE(line->geometry(),
                 QRect(0, UnitLayout::toPixels(15, scale), UnitLayout::toPixels(8520, scale), 2));
    }
}

void UnitLayoutTest::removedWidgetIsSkipped() {
    QWidget parent;
    auto* kept = new QWidget(&parent);
    auto* removed = new QWidget(&parent);
    UnitLayout layout;
    layout.place(removed, 0, 0, 150, 150);
    layout.place(kept, 150, 0, 150, 150);
    // Deleting the widget leaves the layout with an entry whose widget is gone; apply() must pass
    // over it and still place kept.
    delete removed;
    layout.apply(1.0);
    QCOMPARE(kept->geometry(), QRect(10, 0, 10, 10));
}

QTEST_MAIN(UnitLayoutTest)
#include "UnitLayoutTest.moc"
