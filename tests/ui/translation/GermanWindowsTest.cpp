// No English left in the German windows: every text a window, a dialog or a
// message shows in German, with no file, with a file, with a preview on and
// for every failure, is searched for the English words of the windows'
// source texts. A phrase of a source text counts as English when its own
// German translation does without it and no German text uses it of its own;
// the drive and equalizer names stay as the instrument writes them.

#include "core/errors/Error.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/translation/German.h"
#include "tests/ui/translation/WindowTexts.h"
#include "tests/ui/windows/ProgramWindows.h"
#include "ui/translation/ErrorTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>
#include <array>
#include <functional>

#ifndef RELINKOR_GERMAN_TS
#error "RELINKOR_GERMAN_TS names the German translation of the windows"
#endif

using namespace relinkor::testing;

namespace {

/// The words of `text`, its access keys taken out: runs of letters and
/// digits, joined by an apostrophe, a dot, a hyphen, a plus or a slash
/// ("ID's", "Disk-Link-Styles", "Ctrl+Shift+Z", "PERFORM.UPS").
QStringList wordsOf(QString text) {
    static const QRegularExpression word(
        QStringLiteral("[\\p{L}\\p{N}]+(?:['\u2019.+/_-][\\p{L}\\p{N}]+)*"));
    text.remove(QLatin1Char('&'));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        words << match.next().captured();
    }
    return words;
}

/// The parts of a source or translated text between its placeholders.
QStringList piecesOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
    return text.split(placeholder);
}

constexpr qsizetype kLongestPhrase = 3;

/// Every run of one to three words of `text`, within its pieces.
QSet<QString> phrasesOf(const QString& text) {
    QSet<QString> phrases;
    for (const QString& piece : piecesOf(text)) {
        const QStringList words = wordsOf(piece);
        for (qsizetype length = 1; length <= kLongestPhrase; ++length) {
            for (qsizetype at = 0; at + length <= words.size(); ++at) {
                phrases << words.mid(at, length).join(QLatin1Char(' '));
            }
        }
    }
    return phrases;
}

/// The phrases a source text is searched for: a piece of up to three
/// words whole, a longer one by each of its runs of three.
QSet<QString> searchedPhrasesOf(const QString& source) {
    QSet<QString> phrases;
    for (const QString& piece : piecesOf(source)) {
        const QStringList words = wordsOf(piece);
        if (words.isEmpty()) {
            continue;
        }
        if (words.size() <= kLongestPhrase) {
            phrases << words.join(QLatin1Char(' '));
            continue;
        }
        for (qsizetype at = 0; at + kLongestPhrase <= words.size(); ++at) {
            phrases << words.mid(at, kLongestPhrase).join(QLatin1Char(' '));
        }
    }
    return phrases;
}

/// The words that stay as the instrument and the file write them.
bool staysAsWritten(const QString& word) {
    static const QRegularExpression kept(QRegularExpression::anchoredPattern(QStringLiteral(
        "ID[0-6]|ZIP|Floppy|FDD|[LH]-(?:Freq|Gain)|[+-]?\\d+(?:\\.\\d+)?k?Hz|[+-]?\\d+db|"
        "[ABC][1-8][1-8]")));
    return kept.match(word).hasMatch();
}

/// One message of a translation file: its English text and its German ones.
struct Message {
    QString source;
    QStringList translations;
};

QList<Message> messagesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("message")) {
            messages.push_back({});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.back().translations << text;
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.back().translations << xml.readElementText();
        }
    }
    return messages;
}

/// The English phrases of the windows' source texts.
class EnglishPhrases {
public:
    explicit EnglishPhrases(const QList<Message>& messages) {
        QSet<QString> german;
        for (const Message& message : messages) {
            QSet<QString> translated;
            for (const QString& translation : message.translations) {
                translated.unite(phrasesOf(translation));
            }
            for (const QString& phrase : searchedPhrasesOf(message.source)) {
                if (!translated.contains(phrase)) {
                    english_ << phrase;
                }
            }
            german.unite(translated.subtract(phrasesOf(message.source)));
        }
        english_.subtract(german);
        for (auto phrase = english_.begin(); phrase != english_.end();) {
            const QStringList words = phrase->split(QLatin1Char(' '));
            phrase = std::all_of(words.begin(), words.end(), staysAsWritten)
                         ? english_.erase(phrase)
                         : std::next(phrase);
        }
    }

    bool isEmpty() const { return english_.isEmpty(); }
    bool contains(const QString& phrase) const { return english_.contains(phrase); }

    /// The English phrases in `text`.
    QStringList foundIn(const QString& text) const {
        QStringList found;
        const QStringList words = wordsOf(text);
        for (qsizetype length = 1; length <= kLongestPhrase; ++length) {
            for (qsizetype at = 0; at + length <= words.size(); ++at) {
                const QString phrase = words.mid(at, length).join(QLatin1Char(' '));
                if (english_.contains(phrase)) {
                    found << phrase;
                }
            }
        }
        return found;
    }

private:
    QSet<QString> english_;
};

const EnglishPhrases& englishPhrases() {
    static const EnglishPhrases phrases(messagesOf(QStringLiteral(RELINKOR_GERMAN_TS)));
    return phrases;
}

using Collect = std::function<QList<Shown>()>;

} // namespace

Q_DECLARE_METATYPE(Collect)

class GermanWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theSourceTextsHaveEnglishPhrases_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("english");
        QTest::newRow("a button") << "Close" << true;
        QTest::newRow("a summary's word") << "Mixed ID's" << true;
        QTest::newRow("words of a long text") << "Relink styles of" << true;
        QTest::newRow("a word German shares") << "Styles" << false;
        QTest::newRow("a drive") << "Floppy FDD" << false;
        QTest::newRow("an equalizer band") << "L-Freq" << false;
        QTest::newRow("the program's name") << "Zarnu Relinkor" << false;
    }

    void theSourceTextsHaveEnglishPhrases() {
        QFETCH(QString, phrase);
        QFETCH(bool, english);
        QCOMPARE(englishPhrases().contains(phrase), english);
    }

    void noGermanTextIsEnglish_data() {
        QTest::addColumn<Collect>("collect");
        QTest::newRow("no file") << Collect([] { return everyWindow(FileState::NoFile); });
        QTest::newRow("file loaded") << Collect([] { return everyWindow(FileState::Loaded); });
        QTest::newRow("preview on") << Collect(everyPreview);
        QTest::newRow("mixed links") << Collect(mixedFile);
        QTest::newRow("every failure") << Collect(everyFailure);
    }

    void noGermanTextIsEnglish() {
        QFETCH(Collect, collect);
        German translation;
        QVERIFY(translation.loaded());
        const QList<Shown> shown = collect();
        QVERIFY(!shown.isEmpty());
        QStringList english;
        QSet<QString> reported;
        for (const Shown& text : shown) {
            const QStringList found = englishPhrases().foundIn(text.text);
            const QString line = text.where + QStringLiteral(": \"") + found.join("\", \"") +
                                 QStringLiteral("\" in: ") + text.text.left(200);
            if (!found.isEmpty() && !reported.contains(line)) {
                reported << line;
                english << line;
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(GermanWindowsTest)
#include "GermanWindowsTest.moc"
