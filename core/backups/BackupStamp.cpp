/*
 * Converts a backup's moment to its file name and back, and to ISO 8601 text for display. Names
 * are built from the UTC calendar and parsed strictly by position, so a name of another shape
 * gives nothing instead of a wrong time. The display texts share one local calendar conversion and
 * differ only in the milliseconds. Moments before 1970 are rounded down to the whole second, which
 * keeps the millisecond part between 0 and 999.
 */
#include "core/backups/BackupStamp.h"

#include "core/files/SystemCalendar.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace relinkor {

namespace {

constexpr const char* kSuffix = ".ups";
constexpr std::size_t kStampLength = 19; // "YYYYMMDD-HHMMSS-mmm"

// The caller must have checked the length first, since the range is not tested against the text's
// end.
bool allDigits(const std::string& text, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// Call only after allDigits has accepted the range, as stoi throws on text without a leading
// number. Leading zeros are harmless: "09" gives 9.
int number(const std::string& text, std::size_t from, std::size_t count) {
    return std::stoi(text.substr(from, count));
}

} // namespace

std::string backupFileName(BackupTime time) {
    const auto ms = time.time_since_epoch().count();
    // Division truncates toward zero, so a negative remainder takes one second more: -1 ms gives
    // second -1 and millisecond 999.
    const auto seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    const long long millisecond = ms - static_cast<long long>(seconds) * 1000;
    const std::tm utc = files::utcCalendar(seconds);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s-%03lld%s", stamp, millisecond, kSuffix);
    return text;
}

std::optional<BackupTime> backupTimeOfName(const std::string& name) {
    // The length test comes first because the index and digit tests after it rely on all 23
    // characters being there.
    if (name.size() != kStampLength + std::char_traits<char>::length(kSuffix) ||
        name.compare(kStampLength, std::string::npos, kSuffix) != 0 || name[8] != '-' ||
        name[15] != '-' || !allDigits(name, 0, 8) || !allDigits(name, 9, 6) ||
        !allDigits(name, 16, 3)) {
        return std::nullopt;
    }
    std::tm utc{};
    utc.tm_year = number(name, 0, 4) - 1900;
    utc.tm_mon = number(name, 4, 2) - 1;
    utc.tm_mday = number(name, 6, 2);
    utc.tm_hour = number(name, 9, 2);
    utc.tm_min = number(name, 11, 2);
    utc.tm_sec = number(name, 13, 2);
    // Digits alone can still spell month 00 or hour 24. Hour, minute and second need no lower
    // bound, since no sign gets past allDigits.
    if (utc.tm_mon < 0 || utc.tm_mon > 11 || utc.tm_mday < 1 || utc.tm_mday > 31 ||
        utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 59) {
        return std::nullopt;
    }
    const std::time_t seconds = files::fromUtcCalendar(utc);
    return BackupTime(
        std::chrono::milliseconds(static_cast<long long>(seconds) * 1000 + number(name, 16, 3)));
}

namespace {

/// The local calendar time of the whole second of `time`.
std::tm localCalendarOf(BackupTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::floor<std::chrono::seconds>(time)));
    return files::localCalendar(seconds);
}

/// "2026-12-31T10:21:21" of a calendar time.
std::string dateAndTimeText(const std::tm& calendar) {
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &calendar);
    return text;
}

/// The offset from UTC of a local calendar time: "+01:00", "-05:00".
std::string utcOffsetText(const std::tm& local) {
    char offset[8];
    std::strftime(offset, sizeof offset, "%z", &local); // "+0100"
    return std::string(offset, 3) + ':' + std::string(offset + 3, 2);
}

} // namespace

std::string localTimeText(BackupTime time) {
    const std::tm local = localCalendarOf(time);
    return dateAndTimeText(local) + utcOffsetText(local);
}

std::string isoTimeText(BackupTime time) {
    const std::tm local = localCalendarOf(time);
    // The remainder is negative before 1970; adding 1000 and reducing again turns -1 into 999 and
    // leaves 123 as it is.
    const long long ms = (time.time_since_epoch() % std::chrono::seconds(1)).count();
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03lld", (ms + 1000) % 1000);
    return dateAndTimeText(local) + fraction + utcOffsetText(local);
}

} // namespace relinkor
