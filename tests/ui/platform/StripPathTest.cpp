// The file-name part of a path, by the Windows rule and by the "/" rule.

#include "ui/platform/StripPath.h"

#include <QtTest>

using relinkor::ui::stripPath;
using relinkor::ui::stripPathAt;

// Checks expected file names in two ways. The table's rows hand the separator to stripPathAt, so
// both rules are tested on whichever system runs them. stripPath takes no separator, so its
// expectations are picked at compile time and a build checks just its own platform's branch.
class StripPathTest : public QObject {
    Q_OBJECT

private slots:
    void cutsAfterLastSeparator_data();
    void cutsAfterLastSeparator();
    void thisSystemsRule();
};

void StripPathTest::cutsAfterLastSeparator_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("name");

    const QChar back = QLatin1Char('\\');
    const QChar slash = QLatin1Char('/');
    QTest::newRow("windows: drive and folders")
        << "C:\\Music\\Zarnu\\SET1.UPS" << back << "SET1.UPS";
    QTest::newRow("windows: no backslash") << "SET1.UPS" << back << "SET1.UPS";
    QTest::newRow("windows: forward slashes do not separate")
        << "C:/Music/SET1.UPS" << back << "C:/Music/SET1.UPS";
    QTest::newRow("windows: drive colon does not separate") << "C:SET1.UPS" << back << "C:SET1.UPS";
    // Nothing follows the last separator, so the name is empty, not "Music".
    QTest::newRow("windows: ends in a backslash") << "C:\\Music\\" << back << "";
    QTest::newRow("windows: network share") << "\\\\server\\share\\a b.ups" << back << "a b.ups";
    QTest::newRow("posix: folders") << "/home/anna/Zarnu/SET1.UPS" << slash << "SET1.UPS";
    QTest::newRow("posix: backslash is part of the name")
        << "/tmp/odd\\name.ups" << slash << "odd\\name.ups";
    QTest::newRow("posix: no slash") << "SET1.UPS" << slash << "SET1.UPS";
    QTest::newRow("posix: ends in a slash") << "/home/anna/" << slash << "";
    QTest::newRow("posix: empty") << "" << slash << "";
}

// Qt Test runs this once per data row; the QFETCH names and types must match the columns declared
// there.
void StripPathTest::cutsAfterLastSeparator() {
    QFETCH(QString, path);
    QFETCH(QChar, separator);
    QFETCH(QString, name);
    QCOMPARE(stripPathAt(path, separator), name);
}

void StripPathTest::thisSystemsRule() {
#ifdef Q_OS_WIN
    // The table expects this same path back whole when the separator is a backslash; stripPath on
    // Windows must cut at forward slashes too.
    QCOMPARE(stripPath(QStringLiteral("C:/Music/SET1.UPS")), QStringLiteral("SET1.UPS"));
    QCOMPARE(stripPath(QStringLiteral("C:\\Music\\SET1.UPS")), QStringLiteral("SET1.UPS"));
#else
    QCOMPARE(stripPath(QStringLiteral("/home/anna/SET1.UPS")), QStringLiteral("SET1.UPS"));
    QCOMPARE(stripPath(QStringLiteral("/tmp/odd\\name.ups")), QStringLiteral("odd\\name.ups"));
#endif
}

// Creates no application object, which suffices for plain string work.
QTEST_APPLESS_MAIN(StripPathTest)
#include "StripPathTest.moc"
