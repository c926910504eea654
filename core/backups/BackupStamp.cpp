#include "core/backups/BackupStamp.h"

#include "core/files/SystemCalendar.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace relinkor {

namespace {

using Days = std::chrono::duration<long long, std::ratio<86400>>;
constexpr const char* kSuffix = ".ups";
constexpr std::size_t kStampLength = 19; // "YYYYMMDD-HHMMSS-mmm"

struct CivilDate {
    long long year;
    unsigned month; // 1 to 12
    unsigned day;   // 1 to 31
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the
// well-known era arithmetic: an era is 400 years of 146097 days).
long long daysFromCivil(CivilDate date) {
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear =
        (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = static_cast<unsigned>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const unsigned month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool allDigits(const std::string& text, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

int number(const std::string& text, std::size_t from, std::size_t count) {
    return std::stoi(text.substr(from, count));
}

} // namespace

std::string backupFileName(BackupTime time) {
    const auto sinceEpoch = time.time_since_epoch();
    const long long days = std::chrono::floor<Days>(sinceEpoch).count();
    const long long ms =
        (sinceEpoch - std::chrono::duration_cast<std::chrono::milliseconds>(Days(days))).count();
    const CivilDate date = civilFromDays(days);
    char text[128];
    std::snprintf(text, sizeof text, "%04lld%02u%02u-%02lld%02lld%02lld-%03lld%s", date.year,
                  date.month, date.day, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000,
                  kSuffix);
    return text;
}

std::optional<BackupTime> backupTimeOfName(const std::string& name) {
    if (name.size() != kStampLength + std::char_traits<char>::length(kSuffix) ||
        name.compare(kStampLength, std::string::npos, kSuffix) != 0 || name[8] != '-' ||
        name[15] != '-' || !allDigits(name, 0, 8) || !allDigits(name, 9, 6) ||
        !allDigits(name, 16, 3)) {
        return std::nullopt;
    }
    const CivilDate date{number(name, 0, 4), static_cast<unsigned>(number(name, 4, 2)),
                         static_cast<unsigned>(number(name, 6, 2))};
    const int hours = number(name, 9, 2);
    const int minutes = number(name, 11, 2);
    const int seconds = number(name, 13, 2);
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || hours > 23 ||
        minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    const long long ms = ((hours * 60LL + minutes) * 60 + seconds) * 1000 + number(name, 16, 3);
    return BackupTime(
        std::chrono::duration_cast<std::chrono::milliseconds>(Days(daysFromCivil(date))) +
        std::chrono::milliseconds(ms));
}

std::string localTimeText(BackupTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(time));
    const std::tm local = files::localCalendar(seconds);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace relinkor
