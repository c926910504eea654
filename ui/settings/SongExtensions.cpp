/*
 * Stores the song extensions as a string list and turns them to and from typed text. Reading back
 * goes through songExtensionsOf, the parser of that text, so both follow the same rules.
 */
#include "ui/settings/SongExtensions.h"

#include "ui/settings/ProgramSettings.h"

#include <QRegularExpression>
#include <QStringList>

namespace relinkor::ui {

std::vector<std::string> keptSongExtensions() {
    return songExtensionsOf(
        programSettings().value(settingsKey::kSongExtensions).toStringList().join(u' '));
}

void keepSongExtensions(const std::vector<std::string>& extensions) {
    QStringList list;
    for (const std::string& extension : extensions) {
        list << QString::fromStdString(extension);
    }
    programSettings().setValue(settingsKey::kSongExtensions, list);
}

std::vector<std::string> songExtensionsOf(const QString& text) {
    std::vector<std::string> extensions;
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    // Case and duplicates stay as typed. ".mid" becomes "mid", a word of dots alone becomes empty
    // and is dropped, and "tar.gz" or "a/b" is dropped whole, so no extension returned holds a dot
    // or a slash.
    for (QString word : text.split(separators, Qt::SkipEmptyParts)) {
        while (word.startsWith(u'.')) {
            word.remove(0, 1);
        }
        if (!word.isEmpty() && !word.contains(u'/') && !word.contains(u'.')) {
            extensions.push_back(word.toStdString());
        }
    }
    return extensions;
}

QString songExtensionsText(const std::vector<std::string>& extensions) {
    QStringList words;
    for (const std::string& extension : extensions) {
        words << QString::fromStdString(extension);
    }
    return words.join(QStringLiteral(", "));
}

} // namespace relinkor::ui
