// The installed file type: a desktop that reads our shared-mime-info entry
// knows a UPS file by its extension and by its signature at offset 0, and
// names the type in the user's language.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef RELINKOR_MIME_XML
#error "RELINKOR_MIME_XML names the shared-mime-info entry under test"
#endif

namespace {

// Has to be the same name as in the installed XML entry, since the tests look the type up by it.
const QString kUpsType = QStringLiteral("application/x-zarnu-ups");

} // namespace

class UpsMimeTypeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests and builds a private data folder holding the entry. If a check
    // fails here, the remaining tests are skipped, as they would ask a database without our type.
    void initTestCase() {
        QVERIFY(data_.isValid());
        // shared-mime-info expects its XML sources in "mime/packages" below a data folder.
        const QString packages = data_.filePath(QStringLiteral("mime/packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(QStringLiteral(RELINKOR_MIME_XML),
                            packages + QStringLiteral("/relinkor.xml")));
        // Ours first, then the system's types, which must not claim UPS files.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data_.path()) + ":/usr/local/share:/usr/share");
        // Compile the database as the system does; without the tool Qt reads
        // the XML itself.
        const QString update =
            QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!update.isEmpty()) {
            // The tool is given the "mime" folder, the parent of "packages". execute() returns its
            // exit code, or a negative number if it crashed or couldn't be started, so 0 covers
            // these cases too.
            QCOMPARE(QProcess::execute(update, {data_.filePath(QStringLiteral("mime"))}), 0);
        }
        QVERIFY(QMimeDatabase().mimeTypeForName(kUpsType).isValid());
    }

    void recognisesUpsFiles_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("isUps");
        // The 12 characters of the signature and 500 zero bytes make a file of 512 bytes.
        const QByteArray ups = QByteArray("USPrGMILHEAD") + QByteArray(500, '\0');
        const QByteArray other = QByteArray("Dear diary, today I played the keyboard.\n");
        QTest::newRow("extension and signature") << "PERFORM.ups" << ups << true;
        QTest::newRow("capital extension") << "PERFORM.UPS" << ups << true;
        QTest::newRow("signature, no extension") << "PERFORM" << ups << true;
        // Zero bytes carry no signature, so only the extension can decide here.
        QTest::newRow("extension alone") << "empty.ups" << QByteArray(512, '\0') << true;
        QTest::newRow("text file") << "notes.txt" << other << false;
        // One space moves the signature to offset 1. The name has no extension, so nothing else
        // could make this a UPS file.
        QTest::newRow("signature not at offset 0")
            << "shifted" << QByteArray(" USPrGMILHEAD") + QByteArray(500, '\0') << false;
    }

    void recognisesUpsFiles() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(bool, isUps);
        QTemporaryDir folder;
        QFile file(folder.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing writes the buffered bytes out before the database reads the file by its name.
        file.close();
        const QMimeType type = QMimeDatabase().mimeTypeForFile(file.fileName());
        // For the other files it doesn't matter which type they get, as long as it isn't ours.
        QCOMPARE(type.name() == kUpsType, isUps);
    }

    void describesUpsFilesInTheUsersLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("comment");
        QTest::newRow("English") << "en_US"
                                 << "Zarnu Performance Memories file";
        QTest::newRow("German") << "de_DE"
                                << "Datei der Zarnu-Performance-Speicher";
        QTest::newRow("German, Austria") << "de_AT"
                                         << "Datei der Zarnu-Performance-Speicher";
        QTest::newRow("a language it has no text for") << "fr_FR"
                                                       << "Zarnu Performance Memories file";
    }

    void describesUpsFilesInTheUsersLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, comment);
        // A default-constructed QLocale is a copy of the current default, here the one to put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // comment() picks its language by the default locale, so it is read while the row's locale
        // is set. The old one returns before the comparison, because a failure there would leave
        // the function at once.
        const QString shown = QMimeDatabase().mimeTypeForName(kUpsType).comment();
        QLocale::setDefault(before);
        QCOMPARE(shown, comment);
    }

private:
    // A member, because XDG_DATA_DIRS points into this folder during all the tests; it is deleted
    // together with the test object.
    QTemporaryDir data_;
};

QTEST_GUILESS_MAIN(UpsMimeTypeTest)
#include "UpsMimeTypeTest.moc"
