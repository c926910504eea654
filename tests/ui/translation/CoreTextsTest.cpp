// The core's texts as the windows show them: in English word for word what
// the core writes (the command line's texts), in German from the
// translation.

#include "tests/ui/translation/German.h"
#include "ui/translation/ErrorTexts.h"

#include <QtTest>
#include <stdexcept>

using namespace relinkor;
using relinkor::testing::German;

Q_DECLARE_METATYPE(relinkor::ErrorId)
Q_DECLARE_METATYPE(relinkor::Written)

namespace {

/// Arguments that fill every placeholder of every sentence, each told apart.
ErrorArgs everyArgument(std::string copy = {}) {
    return {"/home/anna/GIG.UPS", "the style link of A14", "No such file or directory",
            {"first value", "second value", "third value"}, std::move(copy)};
}

QString english(const Error& error) {
    return QString::fromStdString(error.what());
}

} // namespace

class CoreTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFailureReadsInEnglishAsTheCoreWritesIt_data() {
        QTest::addColumn<Written>("written");
        QTest::addColumn<QString>("copy");
        QTest::newRow("nothing said") << Written::NotSaid << QString();
        QTest::newRow("nothing written") << Written::Nothing << QString();
        QTest::newRow("part written, no copy") << Written::Part << QString();
        QTest::newRow("part written, a copy") << Written::Part << "/home/anna/.local/copy.ups";
    }

    void everyFailureReadsInEnglishAsTheCoreWritesIt() {
        QFETCH(Written, written);
        QFETCH(QString, copy);
        for (int at = 0; at <= static_cast<int>(kLastErrorId); ++at) {
            const auto id = static_cast<ErrorId>(at);
            const Error error(id, everyArgument(copy.toStdString()), written);
            QVERIFY2(ui::hasErrorText(id), qPrintable(QString::number(at)));
            QCOMPARE(ui::errorText(error), english(error));
        }
    }

    void aFileNameWithPercentSignsStaysAsItIs() {
        const Error error(ErrorId::CannotSaveBackup,
                          {"/music/100%1 %2.ups", "", "Disk full", {"/backups/%3"}});
        QCOMPARE(ui::errorText(error), english(error));
        QCOMPARE(ui::errorText(error),
                 QStringLiteral("Cannot save a backup of /music/100%1 %2.ups in /backups/%3: "
                                "Disk full."));
    }

    void anotherFailureShowsItsOwnSentence() {
        const std::runtime_error error("The disk is full.");
        QCOMPARE(ui::errorText(error), QStringLiteral("The disk is full."));
    }

    void failuresReadInGerman_data() {
        QTest::addColumn<ErrorId>("id");
        QTest::addColumn<Written>("written");
        QTest::addColumn<QString>("german");
        QTest::newRow("not a UPS file")
            << ErrorId::NotUpsFile << Written::NotSaid << "Dies ist keine Zarnu-UPS-Datei!";
        QTest::newRow("cannot open, reason kept")
            << ErrorId::CannotOpenForReading << Written::NotSaid
            << "/home/anna/GIG.UPS kann nicht zum Lesen geöffnet werden: No such file or "
               "directory.";
        QTest::newRow("values in their places")
            << ErrorId::Incomplete << Written::NotSaid
            << "/home/anna/GIG.UPS ist eine unvollständige UPS-Datei: Sie enthält first value "
               "Bytes, eine vollständige mindestens second value.";
        QTest::newRow("field named")
            << ErrorId::CannotUndo << Written::NotSaid
            << "/home/anna/GIG.UPS wurde von einem anderen Programm geändert: the style link of "
               "A14 enthält nicht mehr, was dieses Programm dort geschrieben hat, daher kann die "
               "Änderung nicht rückgängig gemacht werden.";
        QTest::newRow("nothing written after it")
            << ErrorId::Busy << Written::Nothing
            << "/home/anna/GIG.UPS wird gerade von einem anderen Programm geändert. Es wurde "
               "nichts geschrieben.";
        QTest::newRow("part written after it")
            << ErrorId::Replaced << Written::Part
            << "/home/anna/GIG.UPS wurde während der Änderung ersetzt: Die Änderungen gingen in "
               "die alte Datei. Die Datei ist vielleicht zum Teil geändert; bitte mit Ihrer "
               "Kopie vergleichen.";
        QTest::newRow("drive folders")
            << ErrorId::DriveFoldersEmpty << Written::NotSaid
            << "Die Ordner von first value enthalten gar keine Datei: Ist die Diskette bzw. das "
               "Medium eingelegt? Es lässt sich nicht sagen, welche ihrer Dateien fehlen.";
    }

    void failuresReadInGerman() {
        QFETCH(ErrorId, id);
        QFETCH(Written, written);
        QFETCH(QString, german);
        German translation;
        QVERIFY(translation.loaded());
        QCOMPARE(ui::errorText(Error(id, everyArgument(), written)), german);
    }

    void everyFailureHasItsGermanSentence() {
        German translation;
        QVERIFY(translation.loaded());
        for (int at = 0; at <= static_cast<int>(kLastErrorId); ++at) {
            const Error error(static_cast<ErrorId>(at), everyArgument());
            const bool fixedName = error.id() == ErrorId::NotUpsFile;
            QVERIFY2(fixedName || ui::errorText(error) != english(error), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(CoreTextsTest)
#include "CoreTextsTest.moc"
