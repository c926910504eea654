// A UPS file whose name is not valid UTF-8 (g\xff\xfei.ups, as an old disk
// may hold): the window keeps the path's bytes from the command line and a
// drop, shows U+FFFD only where it shows the name, and refuses the text of a
// file dialog that no longer names the file.

#include "tests/support/ByteCompare.h"
#include "tests/support/TemporaryDataHome.h"
#include "tests/ui/main/MainWindowHarness.h"
#include "ui/platform/PathConversion.h"

#include <QMimeData>
#include <QUrl>
#include <QtTest>
#include <filesystem>

using namespace relinkor;
using namespace relinkor::testing;
namespace fs = std::filesystem;

namespace {

const std::string kByteName = "g\xff\xfei.ups";
const QString kShownName = QStringLiteral("g\uFFFD\uFFFDi.ups");

struct ByteNameWindow : MainWindowHarness {
    ScopedDataHome home;
    fs::path file = dir.path() / kByteName;

    ByteNameWindow() { floppyFixture().writeTo(file); }
};

} // namespace

class ByteNamesTest : public QObject {
    Q_OBJECT

private slots:
    void pathTextKeepsEveryByte_data();
    void pathTextKeepsEveryByte();
    void theCommandLinesBytesOpenAndEditTheFile();
    void aDropsBytesOpenTheFile();
    void aDialogsTextThatNamesAnotherPathIsRefused();
};

void ByteNamesTest::pathTextKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("/mnt/g\xff\xfei.ups") << QStringLiteral("/mnt/g\uFFFD\uFFFDi.ups");
    QTest::newRow("UTF-8 of two, three and four bytes")
        << QByteArray("/mnt/\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb9.ups")
        << QStringLiteral("/mnt/\u00e9\u20ac") + QString::fromUcs4(U"\U0001F3B9") +
               QStringLiteral(".ups");
    QTest::newRow("an overlong sequence and a lone continuation")
        << QByteArray("\xc0\xaf\x80x") << QStringLiteral("\uFFFD\uFFFD\uFFFDx");
    QTest::newRow("a sequence cut short at the end")
        << QByteArray("a\xe2\x82") << QStringLiteral("a\uFFFD\uFFFD");
}

void ByteNamesTest::pathTextKeepsEveryByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString text = ui::pathText(bytes.toStdString());
    QCOMPARE(QByteArray::fromStdString(ui::toFsPath(text).string()), bytes);
    QCOMPARE(ui::shownText(text), shown);
}

void ByteNamesTest::theCommandLinesBytesOpenAndEditTheFile() {
    ByteNameWindow h;
    const auto before = readAllBytes(h.file);

    h.window.openPath(ui::pathText(h.file.string())); // as the program does with its argument

    QCOMPARE(h.text("lblFileNameBox"), kShownName);
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
    h.click("ID2");
    h.click("savStyle");
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to ID2"));
    QVERIFY(byteDifferences(readAllBytes(h.file), before) != "");
}

void ByteNamesTest::aDropsBytesOpenTheFile() {
    ByteNameWindow h;
    QMimeData mime;
    mime.setUrls(
        {QUrl::fromEncoded(QByteArray("file://") +
                           QByteArray::fromStdString(h.file.string()).toPercentEncoding("/"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.window, &drop);

    QTRY_COMPARE(h.text("lblFileNameBox"), kShownName);
    QCOMPARE(h.text("lblStyles"), QStringLiteral("10 links to Floppy (FDD)"));
    QCOMPARE(ui::toFsPath(h.window.upsFilePath()), h.file);
}

void ByteNamesTest::aDialogsTextThatNamesAnotherPathIsRefused() {
    ByteNameWindow h;
    // What a file dialog gives for the name: its bytes decoded, lost for good.
    const QString lossy = QString::fromStdString(h.dir.path().string()) + "/" + kShownName;

    h.open(lossy);

    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY2(h.platform.messages.last().startsWith(
                 QStringLiteral("The name of %1 is not valid UTF-8").arg(kShownName)),
             qPrintable(h.platform.messages.last()));
    QVERIFY(h.window.upsFilePath().isEmpty());
    QVERIFY(!fs::exists(ui::toFsPath(lossy))); // and no such file was made
}

QTEST_MAIN(ByteNamesTest)
#include "ByteNamesTest.moc"
