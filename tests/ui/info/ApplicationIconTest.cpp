// The program's icon: a 32 x 32 picture in 16 colours, and the larger
// pixel-doubled copies the package installs for the desktop menu show the
// same picture.
#include "ui/info/InfoWindows.h"

#include <QImage>
#include <QSet>
#include <QTest>

#ifndef RELINKOR_ICON_DIR
#error "RELINKOR_ICON_DIR names the folder of the packaged icons"
#endif

class ApplicationIconTest : public QObject {
    Q_OBJECT
private slots:
    void iconIs32By32In16Colours() {
        const QIcon icon = relinkor::ui::applicationIcon();
        QVERIFY(!icon.isNull());
        // Asking for the pixmap alone would not prove this, since a larger picture could be scaled
        // down to 32 x 32.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Fully transparent pixels are no colour, whatever RGB value they hold. Alpha is
                // part of the stored value, so one colour at two opacities counts twice.
                if (qAlpha(image.pixel(x, y)) != 0) {
                    colours.insert(image.pixel(x, y));
                }
            }
        }
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        // A blank or two-coloured picture would pass the upper limit, so this sets a lower one.
        QVERIFY(colours.size() > 2);
    }

    void menuIconsShowTheSamePicture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        for (int side : {32, 64, 128, 256}) {
            const QString name = QStringLiteral("relinkor-%1.png").arg(side);
            QTest::newRow(qPrintable(name)) << name << side;
        }
    }

    void menuIconsShowTheSamePicture() {
        QFETCH(QString, file);
        QFETCH(int, side);
        const QImage small =
            relinkor::ui::applicationIcon().pixmap(32, 32).toImage().convertToFormat(
                QImage::Format_ARGB32);
        const QString path = QStringLiteral(RELINKOR_ICON_DIR "/") + file;
        QImage large(path);
        QVERIFY2(!large.isNull(), qPrintable(path));
        QCOMPARE(large.size(), QSize(side, side));
        large = large.convertToFormat(QImage::Format_ARGB32);
        // The sides 32, 64, 128 and 256 give cells of 1, 2, 4 and 8 pixels.
        const int cell = side / 32;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb expected = small.pixel(x, y);
                // One pixel near the middle stands for its cell: at side 256, x = 3 covers columns
                // 24 to 31 and reads column 28.
                const QRgb actual = large.pixel(x * cell + cell / 2, y * cell + cell / 2);
                // Where the small icon is transparent, the large one need only be transparent too,
                // as hidden RGB values may differ. Elsewhere colour and alpha must match exactly.
                const bool same = qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected;
                QVERIFY2(same, qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "ApplicationIconTest.moc"
