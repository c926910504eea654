/*
 * Looks up the English words of the drive check in tables whose rows stand in the order of their
 * enum, so an enumerator's value is its row. The functions return the texts with their
 * placeholders unfilled; a Sentence also names by letters what belongs in them, and a Counted
 * carries a singular and a plural form. The table lookups go through entryOf().
 */
#include "core/words/DriveCheckWords.h"

#include "core/errors/Translatable.h"

#include <array>

namespace relinkor {

namespace {

// By CheckResult.
constexpr std::array kResultWords{
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "found"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "missing"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "ambiguous"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "not checked"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "folder unreadable"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "folder empty"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "no such drive"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "not a file name"),
};
// The number of rows is checked here, not their order; a result added in the middle of the enum
// needs its word in the same place, and its row in kDetails too.
static_assert(kResultWords.size() == kCheckResultCount, "kResultWords has a word a result");

// By CheckResult.
constexpr std::array kDetails{
    Sentence{"%1", "p"},
    Sentence{RELINKOR_TR_NOOP("relinkor::DriveCheck", "looked in %1"), "l"},
    Sentence{RELINKOR_TR_NOOP("relinkor::DriveCheck", "matches %1"), "c"},
    Sentence{RELINKOR_TR_NOOP("relinkor::DriveCheck", "no folder for %1"), "d"},
    Sentence{"%1", "r"},
    Sentence{RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1 holds no file: is the disk inserted?"),
             "l"},
    Sentence{RELINKOR_TR_NOOP("relinkor::DriveCheck", "link code %1 is none of the drives"), "k"},
    Sentence{RELINKOR_TR_NOOP("relinkor::DriveCheck",
                              "the name holds \"/\", a backslash or NUL, or is empty"),
             ""},
};
// Each row needs one letter per placeholder, which is not checked here. The rows of a bare "%1"
// carry no mark for translation, since they hold no words of their own.
static_assert(kDetails.size() == kCheckResultCount, "kDetails has a text a result");

// By ItemKind.
constexpr std::array kKindWords{
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "Style"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "Disk Link Style"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "Midi song"),
};
static_assert(kKindWords.size() == kItemKindCount, "kKindWords has a word a kind");

constexpr std::array kKindPlurals{
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "Styles"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "Disk Link Styles"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "Midi songs"),
};
// Both kind tables are indexed by ItemKind, so a new kind needs a row in each.
static_assert(kKindPlurals.size() == kItemKindCount, "kKindPlurals has a word a kind");

// By CheckText.
constexpr std::array kCheckTexts{
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1: %2 used"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1 found"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "not checked (no folder for %1)"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1 not checked (no folder for %2)"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1 %2"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "No memory uses a style or song from a drive."),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1: no folder"),
    RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1, %2 found, %3 missing"),
};
static_assert(kCheckTexts.size() == kCheckTextCount, "kCheckTexts has a text a CheckText");

// The plain auto return type gives a copy, here of a pointer or a Sentence. at() throws
// std::out_of_range when the value has no row, instead of reading past the table.
template <typename Table, typename Enum> auto entryOf(const Table& table, Enum value) {
    return table.at(static_cast<std::size_t>(value));
}

} // namespace

const char* resultWordOf(CheckResult result) {
    return entryOf(kResultWords, result);
}

const char* kindWordOf(ItemKind kind) {
    return entryOf(kKindWords, kind);
}

const char* kindPluralOf(ItemKind kind) {
    return entryOf(kKindPlurals, kind);
}

Sentence detailOf(CheckResult result) {
    return entryOf(kDetails, result);
}

const char* checkTextOf(CheckText text) {
    return entryOf(kCheckTexts, text);
}

// countedEnglish() replaces %n alone, so %1 is still there for the drive.
Counted folderCountOf() {
    return {RELINKOR_TR_NOOP("relinkor::DriveCheck", "%1: 1 folder"),
            RELINKOR_TR_N_NOOP("relinkor::DriveCheck", "%1: %n folders")};
}

// Style and song files have whole sentences of their own, not a noun to fill in.
Counted shortfallOf(bool styles) {
    if (styles) {
        return {
            RELINKOR_TR_NOOP("relinkor::DriveCheck", "1 style file is not in the %1 folders: %2"),
            RELINKOR_TR_N_NOOP("relinkor::DriveCheck",
                               "%n style files are not in the %1 folders: %2")};
    }
    return {
        RELINKOR_TR_NOOP("relinkor::DriveCheck", "1 song file is not in the %1 folders: %2"),
        RELINKOR_TR_N_NOOP("relinkor::DriveCheck", "%n song files are not in the %1 folders: %2")};
}

} // namespace relinkor
