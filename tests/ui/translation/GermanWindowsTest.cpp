// No English left in the German windows: every text a window, a dialog or a
// message shows in German, with no file, with a file, with a preview on and
// for every failure, is searched for the English words of the windows'
// source texts. A phrase of a source text counts as English when its own
// German translation does without it and no German text uses it of its own;
// the drive and equalizer names stay as the instrument writes them.

#include "core/errors/Error.h"
#include "tests/support/UpsFixture.h"
#include "tests/ui/translation/German.h"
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

/// A text a window shows, and where.
struct Shown {
    QString where;
    QString text;
};

QString plainText(const QLabel& label) {
    if (label.textFormat() == Qt::PlainText ||
        (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()))) {
        return label.text();
    }
    return QTextDocumentFragment::fromHtml(label.text()).toPlainText();
}

void addItemTexts(const QAbstractItemModel& model, const QModelIndex& parent, const QString& where,
                  QList<Shown>& shown) {
    static constexpr std::array kRoles{Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                       Qt::AccessibleDescriptionRole};
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            for (int role : kRoles) {
                shown.push_back({where, model.data(index, role).toString()});
            }
            if (column == 0) {
                addItemTexts(model, index, where, shown);
            }
        }
    }
}

void addHeaderTexts(const QAbstractItemModel& model, const QString& where, QList<Shown>& shown) {
    for (const auto& [orientation, count] :
         {std::pair{Qt::Horizontal, model.columnCount()}, std::pair{Qt::Vertical, 0}}) {
        for (int section = 0; section < count; ++section) {
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
                shown.push_back({where, model.headerData(section, orientation, role).toString()});
            }
        }
    }
}

/// Every text `widget` itself shows or tells a screen reader.
void addOwnTexts(const QWidget& widget, const QString& where, QList<Shown>& shown) {
    for (const QString& text : {widget.toolTip(), widget.statusTip(), widget.whatsThis(),
                                widget.accessibleName(), widget.accessibleDescription()}) {
        shown.push_back({where, text});
    }
    if (widget.isWindow()) {
        shown.push_back({where, widget.windowTitle()});
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        shown.push_back({where, plainText(*label)});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        shown.push_back({where, button->text()});
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        shown.push_back({where, frame->title()});
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        shown.push_back({where, line->text()});
        shown.push_back({where, line->placeholderText()});
    } else if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) {
        shown.push_back({where, text->toPlainText()});
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        shown.push_back({where, plain->toPlainText()});
    } else if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) {
            shown.push_back({where, list->itemText(i)});
            shown.push_back({where, list->itemData(i, Qt::ToolTipRole).toString()});
        }
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            shown.push_back({where, tabs->tabText(i)});
            shown.push_back({where, tabs->tabToolTip(i)});
        }
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        if (view->model() != nullptr && qobject_cast<const QComboBox*>(view->parent()) == nullptr) {
            addHeaderTexts(*view->model(), where, shown);
            addItemTexts(*view->model(), {}, where, shown);
        }
    }
}

/// Every text of `window`: its controls, their lists and tables, and its
/// menu entries.
QList<Shown> textsOf(const QWidget& window, const QString& how) {
    QList<Shown> shown;
    const QString name = windowLabel(window) + QStringLiteral(" (") + how + QStringLiteral(")");
    addOwnTexts(window, name, shown);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        addOwnTexts(*widget, name + QLatin1Char(' ') + windowLabel(*widget), shown);
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QString& text : {action->text(), action->toolTip(), action->statusTip()}) {
            shown.push_back({name + QStringLiteral(" action ") + action->objectName(), text});
        }
    }
    return shown;
}

/// What the program asked and told through its dialogs.
QList<Shown> dialogTextsOf(const ScriptedPlatformTools& platform) {
    QList<Shown> shown;
    const std::array<std::pair<const char*, const QStringList*>, 8> lists{{
        {"message", &platform.messages},
        {"message details", &platform.messageDetails},
        {"question", &platform.questions},
        {"question details", &platform.questionDetails},
        {"answers", &platform.answersOffered},
        {"open dialog", &platform.openTitles},
        {"file filter", &platform.filtersAsked},
        {"folder browser", &platform.foldersAsked},
    }};
    for (const auto& [kind, texts] : lists) {
        for (const QString& text : *texts) {
            shown.push_back({QLatin1String(kind), text});
        }
    }
    return shown;
}

/// Every window as the main window opens it, and what it said meanwhile.
QList<Shown> everyWindow(FileState state) {
    ProgramWindows program;
    QList<Shown> shown;
    program.visitEach([&](QWidget& window, const QString& how) { shown += textsOf(window, how); },
                      state);
    return shown + dialogTextsOf(program.harness.platform);
}

QWidget* openWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

/// The Performance Memories window with each preview, on all rows and on
/// the selected ones.
QList<Shown> everyPreview() {
    ProgramWindows program;
    program.harness.action("OpenFrmMemories")->trigger();
    QWidget* memories = openWindow("frmMemories");
    if (memories == nullptr) {
        return {{QStringLiteral("frmMemories"), QStringLiteral("not opened")}};
    }
    auto* choice = memories->findChild<QComboBox*>(QStringLiteral("previewChoice"));
    auto* table = memories->findChild<QTableView*>(QStringLiteral("memoriesTable"));
    QList<Shown> shown;
    for (const bool selected : {false, true}) {
        if (selected) {
            table->selectAll();
        }
        for (int entry = 0; entry < choice->count(); ++entry) {
            choice->setCurrentIndex(entry);
            QCoreApplication::processEvents();
            shown += textsOf(*memories, QStringLiteral("preview ") + choice->currentText());
        }
    }
    return shown + dialogTextsOf(program.harness.platform);
}

/// A file whose styles and songs are on two drives, with only the
/// memories that make it mixed shown.
QList<Shown> mixedFile() {
    ProgramWindows program;
    UpsFixture mixed;
    for (std::size_t record = 0; record < 12; ++record) {
        const std::uint8_t drive = record < 9 ? 5 : 3;
        mixed.externalStyle(record, "STY" + std::to_string(record), drive);
        mixed.song(record, "SNG" + std::to_string(record), drive);
    }
    program.upsFile = program.harness.write("MIXED.UPS", mixed);
    program.loadFile();
    QList<Shown> shown = textsOf(program.harness.window, QStringLiteral("mixed"));
    program.harness.action("OpenFrmMemories")->trigger();
    if (QWidget* memories = openWindow("frmMemories")) {
        memories->findChild<QCheckBox*>(QStringLiteral("onlyMixed"))->setChecked(true);
        QCoreApplication::processEvents();
        shown += textsOf(*memories, QStringLiteral("only the mixed memories"));
    }
    return shown;
}

/// The sentence of every failure, as a window shows it.
QList<Shown> everyFailure() {
    QList<Shown> shown;
    for (int at = 0; at <= static_cast<int>(relinkor::kLastErrorId); ++at) {
        for (const relinkor::Written written :
             {relinkor::Written::NotSaid, relinkor::Written::Nothing, relinkor::Written::Part}) {
            const relinkor::Error error(
                static_cast<relinkor::ErrorId>(at),
                {"/home/anna/GIG.UPS", "", "EIO", {"17", "18", "19", "20"}, "/home/anna/A.UPS"},
                written);
            shown.push_back({QStringLiteral("failure %1").arg(at), relinkor::ui::errorText(error)});
        }
    }
    return shown;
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
