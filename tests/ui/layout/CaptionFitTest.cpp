// Measuring captions: for every kind of control a caption that has room
// fits and one far too long does not; wrapped captions may take more lines;
// a window's report names every clipped caption, of hidden controls too and
// of texts shown later; captions measured from the design before the
// controls exist.

#include "ui/layout/CaptionFit.h"

#include "ui/layout/CaptionArea.h"
#include "ui/layout/FittedCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace relinkor::ui;

namespace {

/// A control that draws its caption itself, in the whole of its area.
class OwnCaptionControl : public QWidget, public CaptionArea {
public:
    OwnCaptionControl(int flags, QWidget* parent) : QWidget(parent), flags_(flags) {}
    // No margin or border is taken off, so the geometry a test sets is exactly the room the
    // caption has.
    QRect captionArea() const override { return rect(); }
    int captionFlags() const override { return flags_; }

private:
    int flags_;
};

// Builds the control for a row's name, without a parent and owned by the caller. "own one-line
// caption" has no branch of its own and reaches the last return.
std::unique_ptr<QWidget> makeControl(const QString& kind) {
    if (kind == QLatin1String("label")) {
        return std::make_unique<QLabel>();
    }
    if (kind == QLatin1String("push button")) {
        return std::make_unique<QPushButton>();
    }
    if (kind == QLatin1String("check box")) {
        return std::make_unique<QCheckBox>();
    }
    if (kind == QLatin1String("option button")) {
        return std::make_unique<QRadioButton>();
    }
    if (kind == QLatin1String("frame")) {
        return std::make_unique<QGroupBox>();
    }
    if (kind == QLatin1String("drop-down list")) {
        return std::make_unique<QComboBox>();
    }
    if (kind == QLatin1String("progress bar")) {
        return std::make_unique<QProgressBar>();
    }
    if (kind == QLatin1String("own wrapped caption")) {
        return std::make_unique<OwnCaptionControl>(Qt::AlignCenter | Qt::TextWordWrap, nullptr);
    }
    return std::make_unique<OwnCaptionControl>(Qt::AlignLeft, nullptr);
}

// Twenty copies with spaces between them, so a wrapping caption has places to break and must
// overflow by its height, not because of one wide word.
QString longText(const QString& word) {
    return QStringList(20, word).join(QLatin1Char(' '));
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void shortCaptionFitsLongDoesNot_data();
    void shortCaptionFitsLongDoesNot();
    void wrappedCaptionTakesMoreLines();
    void controlOverAFrameCaptionHidesIt();
    void reportNamesEveryClippedCaption();
    void designCaptionFitsFromFontMetrics_data();
    void designCaptionFitsFromFontMetrics();
};

// The kind serves both as the row's name in the report and as the argument for makeControl().
void CaptionFitTest::shortCaptionFitsLongDoesNot_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"label", "push button", "check box", "option button", "frame", "drop-down list",
          "progress bar", "own wrapped caption", "own one-line caption"}) {
        QTest::newRow(kind) << QString::fromLatin1(kind);
    }
}

void CaptionFitTest::shortCaptionFitsLongDoesNot() {
    QFETCH(QString, kind);
    const std::unique_ptr<QWidget> control = makeControl(kind);
    // The control is never shown, so its style and font have to be applied by hand before the
    // font's height is read.
    control->ensurePolished();
    // Three lines high, so that the wrapped kind has room for more than one line and the long text
    // still has to exceed it.
    control->setGeometry(0, 0, 300, 3 * control->fontMetrics().height());
    QVERIFY(captionFits(*control, QStringLiteral("Styles")));
    // Twenty times "Equalizer" with 19 spaces makes 199 characters, meant to be too much for 300
    // pixels, even on three lines.
    QVERIFY(!captionFits(*control, longText(QStringLiteral("Equalizer"))));
    // An empty caption has nothing to clip and must fit.
    QVERIFY(captionFits(*control, QString()));
}

void CaptionFitTest::wrappedCaptionTakesMoreLines() {
    OwnCaptionControl wrapped(Qt::AlignCenter | Qt::TextWordWrap, nullptr);
    OwnCaptionControl oneLine(Qt::AlignCenter, nullptr);
    const QFontMetrics metrics = wrapped.fontMetrics();
    const QString caption = QStringLiteral("Save data in Excel");
    // Just wide enough for "Save data", so "in Excel" has to go to a second line.
    const int width = metrics.horizontalAdvance(QStringLiteral("Save data")) + 2;
    for (OwnCaptionControl* control : {&wrapped, &oneLine}) {
        // Both controls get the same box, two lines and the leading between them, so the different
        // results can only come from the wrap flag.
        control->setGeometry(0, 0, width, 2 * metrics.height() + metrics.leading());
    }
    QVERIFY(captionFits(wrapped, caption));
    QVERIFY(!captionFits(oneLine, caption));

    // Two lines do not fit in the height of one.
    wrapped.setGeometry(0, 0, width, metrics.height());
    QVERIFY(!captionFits(wrapped, caption));
}

void CaptionFitTest::controlOverAFrameCaptionHidesIt() {
    QGroupBox frame(QStringLiteral("Styles"));
    frame.setGeometry(0, 0, 300, 100);
    QVERIFY(captionFits(frame, frame.title()));
    // The label belongs to the frame and covers it completely, its caption too. Nothing is on
    // screen in this test, so the frame's caption has to count as covered although the label isn't
    // actually visible.
    auto* over = new QLabel(&frame);
    over->setGeometry(0, 0, 300, 100);
    QVERIFY(!captionFits(frame, frame.title()));
    // Hiding the label explicitly takes it out of the way, and the same caption in the same frame
    // fits again.
    over->hide();
    QVERIFY(captionFits(frame, frame.title()));
}

void CaptionFitTest::reportNamesEveryClippedCaption() {
    QWidget window;
    window.resize(400, 200);
    // Four rows of two text heights, at 0, 1, 2 and 3 times this height. No control covers
    // another, so only the length of a text can clip it.
    const int height = 2 * window.fontMetrics().height();
    auto* fits = new QLabel(QStringLiteral("Midi's"), &window);
    fits->setObjectName(QStringLiteral("fits"));
    fits->setGeometry(0, 0, 300, height);
    // Its own text "Styles" fits. It should appear in the report only because of the longer text
    // passed for later.
    auto* later = new QLabel(QStringLiteral("Styles"), &window);
    later->setObjectName(QStringLiteral("later"));
    later->setGeometry(0, height, 300, height);
    auto* hidden = new QProgressBar(&window);
    hidden->setObjectName(QStringLiteral("hidden"));
    // The format has no placeholders, so the bar's text is this long text itself once it has a
    // value.
    hidden->setFormat(longText(QStringLiteral("111")));
    hidden->setValue(0); // a bar without a value shows no text
    hidden->setGeometry(0, 2 * height, 300, height);
    hidden->hide();
    auto* list = new QComboBox(&window);
    list->setObjectName(QStringLiteral("list"));
    // Only the second entry is too long, so the report must go through the entries and name just
    // that one.
    list->addItems({QStringLiteral("0db"), longText(QStringLiteral("kHz"))});
    list->setGeometry(0, 3 * height, 300, height);
    window.ensurePolished();
    // The window is never shown, so fonts and styles are applied here, before anything is
    // measured.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->ensurePolished();
    }

    const QString lateText = longText(QStringLiteral("Floppy"));
    // The second argument pairs a control with texts it will show later. The expected lines are
    // "name: text" in the order in which the controls were created; "fits" is missing because its
    // caption has room.
    QCOMPARE(clippedCaptions(window, {{later, {lateText}}}),
             QStringList({QStringLiteral("later: ") + lateText,
                          QStringLiteral("hidden: ") + hidden->text(),
                          QStringLiteral("list: ") + list->itemText(1)}));
    // Nothing clipped gives an empty list and not a line without text.
    QCOMPARE(clippedCaptions(*fits), QStringList());
}

void CaptionFitTest::designCaptionFitsFromFontMetrics_data() {
    // The braces matter: with round brackets this line would declare a function.
    const QFontMetrics metrics{QFont()};
    const QString text = QStringLiteral("Version 1.5a");
    // 15 units a pixel at scale 1: a box just wide and high enough in units.
    const int width = (metrics.horizontalAdvance(text) + 1) * 15;
    // The extra pixel is the only spare room. A text 80 pixels wide gives (80 + 1) * 15 = 1215
    // units, which is 81 pixels at scale 1.
    const int height = (metrics.height() + 1) * 15;

    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QSize>("padding");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("fits");
    QTest::newRow("room enough") << text << width << height << false << QSize() << 1.0 << true;
    // Three quarters of 1215 is 911 units, about 60 pixels for a text of 80.
    QTest::newRow("too narrow") << text << width * 3 / 4 << height << false << QSize() << 1.0
                                << false;
    // The same box at scale 1.5 is about 91 pixels wide and holds the 80 again, as the box grows
    // and the font doesn't.
    QTest::newRow("too narrow, grown to fit")
        << text << width * 3 / 4 << height << false << QSize() << 1.5 << true;
    QTest::newRow("too low") << text << width << height / 2 << false << QSize() << 1.0 << false;
    // The box has one pixel to spare, which a padding of 20 uses up.
    QTest::newRow("padding takes the room")
        << text << width << height << false << QSize(20, 0) << 1.0 << false;
    // Padding that leaves no room or less than none must count as clipped.
    QTest::newRow("padding wider than the box")
        << text << width << height << false << QSize(width, 0) << 1.0 << false;
    // The text has one space to break at, so "Version" and "1.5a" go on separate lines and the
    // triple height holds both.
    QTest::newRow("wrapped onto two lines")
        << text << width * 3 / 4 << height * 3 << true << QSize() << 1.0 << true;
    QTest::newRow("two lines in the height of one")
        << text << width * 3 / 4 << height << true << QSize() << 1.0 << false;
}

void CaptionFitTest::designCaptionFitsFromFontMetrics() {
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, wraps);
    QFETCH(QSize, padding);
    QFETCH(double, scale);
    QFETCH(bool, fits);
    // Made from the same default font as in the data function, or the boxes worked out there
    // wouldn't match the text.
    const QFontMetrics metrics{QFont()};
    const FittedCaption fitted{caption, UnitRect{0, 0, width, height}, wraps, padding};
    QCOMPARE(captionFits(fitted, metrics, scale), fits);
    // The second caption has a box twice as wide and high and no padding, so it fits in each row:
    // even three quarters doubled is one and a half times the width needed. The result for the
    // list thus depends on the first caption alone, and one that is clipped must make it false.
    QCOMPARE(captionsFit({fitted, {caption, UnitRect{0, 0, width * 2, height * 2}, false}}, metrics,
                         scale),
             fits);
}

// Controls and font metrics need a QApplication, even though no window is shown.
QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
