// The desktop entry and the software centre's description in German as well
// as in English, and the translation the description names is one the
// program carries.

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#ifndef RELINKOR_DESKTOP_ENTRY
#error "RELINKOR_DESKTOP_ENTRY names the desktop entry under test"
#endif
#ifndef RELINKOR_METAINFO
#error "RELINKOR_METAINFO names the software centre's description under test"
#endif

namespace {

// A file that can't be opened gives a null string instead of a failure here. The lookups below
// then match nothing, and the test reports it through its checks for empty texts.
QString contentsOf(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

/// The value of `key` in the desktop entry ("Comment[de]"), or "" without one.
QString desktopValue(const QString& key) {
    // The key is escaped because the brackets in "Comment[de]" would otherwise form a character
    // class. MultilineOption lets ^ and $ match at line ends, so "Name" finds neither
    // "GenericName=" nor "Name[de]=".
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) +
                                      QStringLiteral("=(.*)$"),
                                  QRegularExpression::MultilineOption);
    // captured(1) of a failed match is a null string, so a missing key and an empty value look the
    // same to the caller.
    return line.match(contentsOf(RELINKOR_DESKTOP_ENTRY)).captured(1);
}

/// The texts of the description's `element`s in `language` ("" for the
/// English ones, which carry no language), each made one line.
QString metainfoTexts(const QString& element, const QString& language) {
    // The attribute becomes part of the opening tag to be matched. Without a language the pattern
    // starts with a bare "<p>", which a paragraph tagged xml:lang="de" can't match, so the two
    // languages stay apart.
    const QString lang = language.isEmpty()
                             ? QString()
                             : QStringLiteral(" xml:lang=\"") + language + QStringLiteral("\"");
    // The lazy group stops at the nearest closing tag: "<p>a</p><p>b</p>" gives "a" and "b", where
    // a greedy one would give a single text. The dot also matches line breaks, since a text may
    // span several lines.
    const QRegularExpression pattern(QStringLiteral("<") + element + lang +
                                         QStringLiteral(">(.*?)</") + element + QStringLiteral(">"),
                                     QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    // simplified() folds line breaks and indentation into single spaces. The only newlines in the
    // result are therefore the ones join() adds: three texts give two newlines, which the test
    // uses to compare numbers of texts.
    for (auto match = pattern.globalMatch(contentsOf(RELINKOR_METAINFO)); match.hasNext();) {
        texts << match.next().captured(1).simplified();
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class DesktopFilesLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextHasItsGermanText_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<bool>("translated");
        // False marks a text that must be the same in both languages.
        QTest::newRow("entry's name") << desktopValue(QStringLiteral("Name"))
                                      << desktopValue(QStringLiteral("Name[de]")) << false;
        QTest::newRow("entry's generic name")
            << desktopValue(QStringLiteral("GenericName"))
            << desktopValue(QStringLiteral("GenericName[de]")) << true;
        QTest::newRow("entry's comment") << desktopValue(QStringLiteral("Comment"))
                                         << desktopValue(QStringLiteral("Comment[de]")) << true;
        QTest::newRow("entry's keywords") << desktopValue(QStringLiteral("Keywords"))
                                          << desktopValue(QStringLiteral("Keywords[de]")) << true;
        QTest::newRow("description's name")
            << metainfoTexts(QStringLiteral("name"), {})
            << metainfoTexts(QStringLiteral("name"), QStringLiteral("de")) << false;
        QTest::newRow("description's summary")
            << metainfoTexts(QStringLiteral("summary"), {})
            << metainfoTexts(QStringLiteral("summary"), QStringLiteral("de")) << true;
        QTest::newRow("description's paragraphs")
            << metainfoTexts(QStringLiteral("p"), {})
            << metainfoTexts(QStringLiteral("p"), QStringLiteral("de")) << true;
        // The list is taken as a whole, item tags included, so one list counts as one text.
        QTest::newRow("description's list")
            << metainfoTexts(QStringLiteral("ul"), {})
            << metainfoTexts(QStringLiteral("ul"), QStringLiteral("de")) << true;
    }

    void everyTextHasItsGermanText() {
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(bool, translated);
        // Both checks come before the comparison, because two missing texts would be equal and
        // pass as an untranslated name.
        QVERIFY(!english.isEmpty());
        QVERIFY(!german.isEmpty());
        // The program's name stays as it is; every other text is German.
        QCOMPARE(german == english, !translated);
        // Equal newline counts mean equal numbers of texts, so a paragraph without its German
        // partner fails. Values from the desktop entry are single lines and compare 0 with 0.
        if (translated) {
            QCOMPARE(german.count(QLatin1Char('\n')), english.count(QLatin1Char('\n')));
        }
    }

    void theNamedTranslationIsBuiltIntoTheProgram() {
        const QRegularExpression translation(
            QStringLiteral("<translation type=\"qt\">([^<]+)</translation>"));
        const QString name = translation.match(contentsOf(RELINKOR_METAINFO)).captured(1);
        QVERIFY(!name.isEmpty());
        // The path starts with ":/", so the file is looked up in the resources linked into this
        // executable, not on disk. A description naming "abc" needs ":/i18n/abc_de.qm".
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/") + name + QStringLiteral("_de.qm")),
                 qPrintable(name));
    }
};

// Files, resources and patterns need no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(DesktopFilesLanguageTest)
#include "DesktopFilesLanguageTest.moc"
