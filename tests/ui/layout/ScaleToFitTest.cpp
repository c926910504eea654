// The search for the one scale at which a window's captions fit: the first
// fitting step of 1/20 from the design size, never past the largest scale.

#include "ui/layout/ScaleToFit.h"

#include <QTest>
#include <vector>

using relinkor::ui::scaleToFit;

class ScaleToFitTest : public QObject {
    Q_OBJECT

private slots:
    void firstFittingStepIsChosen_data();
    void firstFittingStepIsChosen();
    void searchStopsAtTheLargestScale();
};

void ScaleToFitTest::firstFittingStepIsChosen_data() {
    QTest::addColumn<double>("needed");
    QTest::addColumn<double>("chosen");
    QTest::newRow("the design size fits") << 0.5 << 1.0;
    QTest::newRow("exactly the design size") << 1.0 << 1.0;
    QTest::newRow("a little more") << 1.01 << 1.05;
    QTest::newRow("between steps") << 1.27 << 1.3;
    QTest::newRow("twice the design size") << 1.99 << 2.0;
}

void ScaleToFitTest::firstFittingStepIsChosen() {
    QFETCH(double, needed);
    QFETCH(double, chosen);
    std::vector<double> tried;
    const double scale = scaleToFit(
        [&](double s) {
            tried.push_back(s);
            return s >= needed - 1e-9;
        },
        3.0);
    QVERIFY2(qAbs(scale - chosen) < 1e-9, qPrintable(QString::number(scale)));
    // Every smaller step was tried first, in order.
    QCOMPARE(tried.back(), scale);
    for (std::size_t i = 1; i < tried.size(); ++i) {
        QVERIFY(qAbs(tried[i] - tried[i - 1] - 0.05) < 1e-9);
    }
    QCOMPARE(tried.front(), 1.0);
}

void ScaleToFitTest::searchStopsAtTheLargestScale() {
    double largestTried = 0;
    const double scale = scaleToFit(
        [&](double s) {
            largestTried = s;
            return false;
        },
        2.0);
    QVERIFY(largestTried < 2.0);
    QVERIFY2(scale >= 2.0 && scale < 2.0 + 0.05, qPrintable(QString::number(scale)));
}

QTEST_MAIN(ScaleToFitTest)
#include "ScaleToFitTest.moc"
