/*
 * Turns recorded times, states and counts into translated phrases. The phrases are looked up under
 * one context: plain ones through translated(), counted ones through countedText() with a singular
 * and a plural form. statusText() and lastSeenText() build on agoText() and take the present time
 * from the caller, so that texts made together can share one.
 */
#include "ui/library/LibraryTexts.h"

#include "ui/translation/CountedText.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace relinkor::ui {
namespace {

// The marks below must spell out the same context as a literal, since Qt's extraction tool reads
// the source text and cannot follow this constant.
constexpr const char* kContext = "relinkor::ui::LibraryWindow";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// A negative count would turn into a huge unsigned number, so it is taken as 0.
std::size_t counted(std::int64_t value) {
    return static_cast<std::size_t>(value < 0 ? 0 : value);
}

} // namespace

QString agoText(std::int64_t then, std::int64_t now) {
    const std::int64_t seconds = now - then;
    // A `then` later than `now`, as after the clock was set back, gives a negative difference and
    // lands here too.
    if (seconds < 60) {
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "just now"));
    }
    if (seconds < 3600) {
        // Whole units only, the rest is dropped: 119 seconds give 119 / 60 = 1 minute, 3599 give
        // 59, and 3600 go on to the hours.
        return countedText(kContext,
                           QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "1 minute ago"),
                           QT_TRANSLATE_N_NOOP("relinkor::ui::LibraryWindow", "%n minutes ago"),
                           counted(seconds / 60));
    }
    if (seconds < 86400) {
        return countedText(kContext, QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "1 hour ago"),
                           QT_TRANSLATE_N_NOOP("relinkor::ui::LibraryWindow", "%n hours ago"),
                           counted(seconds / 3600));
    }
    // Days are the largest unit: 400 days stay 400 days.
    return countedText(kContext, QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "1 day ago"),
                       QT_TRANSLATE_N_NOOP("relinkor::ui::LibraryWindow", "%n days ago"),
                       counted(seconds / 86400));
}

QString stateText(const std::string& state) {
    static const std::array<std::pair<const char*, const char*>, 10> kWords{{
        {"online", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "online")},
        {"offline", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "offline")},
        {"missing", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "missing")},
        {"present", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "present")},
        {"changed", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "changed")},
        {"unreadable", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "unreadable")},
        {"not_ups", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "not a UPS file")},
        {"incomplete", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "incomplete")},
        {"busy", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "busy")},
        {"", QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "not scanned yet")},
    }};
    for (const auto& [word, text] : kWords) {
        if (state == word) {
            return translated(text);
        }
    }
    // A state that has no word in the table still shows, untranslated.
    return QString::fromStdString(state);
}

QString statusText(const library::LibraryCounts& counts, std::int64_t now) {
    QString text =
        countedText(kContext, QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "1 UPS file"),
                    QT_TRANSLATE_N_NOOP("relinkor::ui::LibraryWindow", "%Ln UPS files"),
                    counted(counts.upsFiles));
    // Left out at 0; the line then goes straight on to the scan.
    if (counts.offline > 0) {
        text +=
            QStringLiteral(", ") +
            countedText(
                kContext,
                QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "1 on a disk not plugged in"),
                QT_TRANSLATE_N_NOOP("relinkor::ui::LibraryWindow", "%Ln on disks not plugged in"),
                counted(counts.offline));
    }
    text += QStringLiteral(", ");
    if (counts.lastScanAt) {
        text += translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "scanned %1"))
                    .arg(agoText(*counts.lastScanAt, now));
    } else {
        text += translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "never scanned"));
    }
    return text;
}

QString lastSeenText(const std::optional<std::int64_t>& seenAt, std::int64_t now) {
    if (!seenAt) {
        return translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "never seen"));
    }
    return translated(QT_TRANSLATE_NOOP("relinkor::ui::LibraryWindow", "last seen %1"))
        .arg(agoText(*seenAt, now));
}

} // namespace relinkor::ui
