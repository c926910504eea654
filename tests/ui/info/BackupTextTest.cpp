// The help text and the software centre's description tell the truth about
// backups: a copy of the file is saved before every change, in the folder the
// backup store uses, and the window asks before it changes a file without one.
#include "core/backups/BackupStore.h"
#include "ui/info/HelpText.h"

#include <QFile>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

/// Sets an environment variable (or unsets it, given no value) for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedVariable() { set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

/// The backup folder as the store finds it from these two variables.
QString storeRoot(std::optional<std::string> dataHome, std::optional<std::string> home) {
    const ScopedVariable data("XDG_DATA_HOME", std::move(dataHome));
    const ScopedVariable user("HOME", std::move(home));
    return QString::fromStdString(relinkor::BackupStore::forUser().root().string());
}

QString metainfoText() {
    QFile file(QStringLiteral(RELINKOR_METAINFO));
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll()).simplified();
}

} // namespace

class BackupTextTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheStoresFolders_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("help") << relinkor::ui::helpText().simplified();
        QTest::newRow("metainfo") << metainfoText();
    }

    void namesTheStoresFolders() {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        // The folder for a HOME and no XDG_DATA_HOME, written from ~, and the
        // one under XDG_DATA_HOME, written from $XDG_DATA_HOME.
        const QString byHome = storeRoot(std::nullopt, "/home/player");
        QVERIFY(byHome.startsWith(QStringLiteral("/home/player/")));
        const QString home =
            QStringLiteral("~/") + byHome.mid(QStringLiteral("/home/player/").size());
        QVERIFY2(text.contains(home), qPrintable(home));
        const QString byData = storeRoot("/data", "/home/player");
        QVERIFY(byData.startsWith(QStringLiteral("/data/")));
        const QString data = QStringLiteral("$XDG_DATA_HOME/") + byData.mid(6);
        QVERIFY2(text.contains(data), qPrintable(data));
    }

    void saysACopyIsSavedBeforeEveryChange_data() { namesTheStoresFolders_data(); }

    void saysACopyIsSavedBeforeEveryChange() {
        QFETCH(QString, text);
        QVERIFY(text.contains(QStringLiteral("Before every change")));
        QVERIFY(text.contains(QStringLiteral("asks before it changes the file without one")));
        QVERIFY(!text.contains(QStringLiteral("no backup is made")));
    }

    void namesHowManyCopiesAreKept() {
        QVERIFY(relinkor::ui::helpText().simplified().contains(
            QStringLiteral("keeps the %1 newest copies").arg(relinkor::BackupStore::kKeptPerFile)));
    }
};

QTEST_MAIN(BackupTextTest)
#include "BackupTextTest.moc"
