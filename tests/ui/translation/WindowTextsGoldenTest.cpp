// Each window's texts in each state (no file, a file loaded, each preview,
// mixed links, every failure) in English and in German, kept line for line
// in tests/ui/translation/golden/: what the windows show stays as it was
// when the files were written. Regenerate them with RELINKOR_UPDATE_GOLDEN=1
// after a deliberate change of a text.

#include "tests/support/GoldenFile.h"
#include "tests/ui/translation/German.h"
#include "tests/ui/translation/WindowTexts.h"
#include "tests/ui/windows/ProgramWindows.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <functional>
#include <optional>

using namespace relinkor::testing;

namespace {

using Collect = std::function<QList<Shown>()>;

/// A test's own folders, the names of its backups and the time they were
/// made read the same in every run.
QString withoutRunFolders(QString text) {
    static const QRegularExpression folder(QStringLiteral("relinkor-(test|data)-[0-9]+"));
    static const QRegularExpression store(QStringLiteral("\\b[0-9a-f]{16}-"));
    static const QRegularExpression stamp(QStringLiteral("\\b[0-9]{8}-[0-9]{6}-[0-9]{3}\\b"));
    static const QRegularExpression when(QStringLiteral(
        "\\b[0-9]{1,2}\\.? [A-Z][a-z]{2}\\.? [0-9]{4}, [0-9]{2}:[0-9]{2}(:[0-9]{2})?"));
    text.replace(folder, QStringLiteral("relinkor-\\1-N"));
    text.replace(QDir::tempPath(), QStringLiteral("TMP"));
    text.replace(store, QStringLiteral("HASH-"));
    text.replace(stamp, QStringLiteral("STAMP"));
    text.replace(when, QStringLiteral("WHEN"));
    return text;
}

QString oneLine(QString text) {
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
}

/// Where a text stands, without the preview it stands in.
QString placeInAnyPreview(const QString& where) {
    static const QRegularExpression preview(QStringLiteral("\\(preview [^)]*\\)"));
    return QString(where).replace(preview, QStringLiteral("(preview)"));
}

/// The non-empty texts, one a line: where, a tab, the text. A header view
/// repeats its table's texts and is left out; a text that an earlier
/// preview showed in the same place is written once.
std::string lines(const QList<Shown>& shown) {
    QString all;
    QSet<QString> written;
    for (const Shown& text : shown) {
        if (text.text.isEmpty() || text.where.endsWith(QStringLiteral(" QHeaderView"))) {
            continue;
        }
        const QString where = oneLine(withoutRunFolders(text.where));
        const QString line = where + QLatin1Char('\t') + oneLine(withoutRunFolders(text.text));
        // As written: backups made in one second or in two read the same.
        const QString seen = placeInAnyPreview(where) + line.mid(where.size());
        if (!written.contains(seen)) {
            written << seen;
            all += line + QLatin1Char('\n');
        }
    }
    return all.toStdString();
}

/// The first line where `shown` and `golden` differ, both ways.
QString firstDifference(const std::string& shown, const std::string& golden) {
    const QStringList now = QString::fromStdString(shown).split(QLatin1Char('\n'));
    const QStringList before = QString::fromStdString(golden).split(QLatin1Char('\n'));
    for (qsizetype at = 0; at < std::max(now.size(), before.size()); ++at) {
        const QString a = now.value(at);
        const QString b = before.value(at);
        if (a != b) {
            return QStringLiteral("line %1: now \"%2\", before \"%3\"").arg(at + 1).arg(a, b);
        }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Collect)

class WindowTextsGoldenTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowsShowTheirTextsAsBefore_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<Collect>("collect");
        QTest::addColumn<bool>("inGerman");
        for (const bool german : {false, true}) {
            const char* language = german ? "de" : "en";
            const auto row = [&](const char* state, Collect collect) {
                QTest::addRow("%s, %s", state, language)
                    << QString::fromLatin1(state) << collect << german;
            };
            row("no-file", [] { return everyWindow(FileState::NoFile); });
            row("file-loaded", [] { return everyWindow(FileState::Loaded); });
            row("preview-on", everyPreview);
            row("mixed-links", mixedFile);
            row("every-failure", everyFailure);
        }
    }

    void theWindowsShowTheirTextsAsBefore() {
        QFETCH(QString, state);
        QFETCH(Collect, collect);
        QFETCH(bool, inGerman);
        std::optional<German> translation;
        if (inGerman) {
            translation.emplace();
            QVERIFY(translation->loaded());
        }
        const std::string shown = lines(collect());
        QVERIFY(!shown.empty());
        const std::string name = state.toStdString() + (inGerman ? ".de.txt" : ".en.txt");
        const auto golden =
            goldenFor(std::filesystem::path(RELINKOR_TEXTS_GOLDEN_DIR) / name, shown);
        if (updatingGoldenFiles()) {
            return;
        }
        QVERIFY2(golden.has_value(), name.c_str());
        QVERIFY2(shown == *golden, qPrintable(firstDifference(shown, *golden)));
    }
};

QTEST_MAIN(WindowTextsGoldenTest)
#include "WindowTextsGoldenTest.moc"
