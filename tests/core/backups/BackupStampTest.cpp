// When a backup was made, as the user reads it and as JSON carries it: ISO
// 8601 in local time with the offset from UTC that held at that moment, in
// time zones east and west of UTC, on the half hour, and across a change to
// summer time.

#include "core/backups/BackupStamp.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace relinkor {
namespace {

/// The process's time zone set to `zone` for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
            hadOne_ = true;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (hadOne_) {
            ::setenv("TZ", old_.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::string old_;
    bool hadOne_ = false;
};

BackupTime atMilliseconds(long long ms) {
    return BackupTime(std::chrono::milliseconds(ms));
}

// The zones as POSIX rules, which need no time zone database installed.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

struct StampRow {
    const char* name;
    const char* zone; // a POSIX TZ rule
    long long ms;     // since 1970-01-01T00:00:00Z
    const char* shown;
    const char* iso;
};

TEST(BackupStampTest, ATimeIsShownInLocalTimeWithItsOffset) {
    // 1798715022123 ms is 2026-12-31T11:03:42.123Z; 1782906222000 is
    // 2026-07-01T11:43:42Z.
    const StampRow rows[] = {
        {"Utc", "UTC0", 1798715022123, "2026-12-31T11:03:42+00:00",
         "2026-12-31T11:03:42.123+00:00"},
        {"BerlinInWinter", kCentralEurope, 1798715022123, "2026-12-31T12:03:42+01:00",
         "2026-12-31T12:03:42.123+01:00"},
        {"BerlinInSummer", kCentralEurope, 1782906222000, "2026-07-01T13:43:42+02:00",
         "2026-07-01T13:43:42.000+02:00"},
        {"NewYork", "EST5EDT,M3.2.0,M11.1.0", 1798715022123, "2026-12-31T06:03:42-05:00",
         "2026-12-31T06:03:42.123-05:00"},
        {"Kolkata", "IST-5:30", 1798715022123, "2026-12-31T16:33:42+05:30",
         "2026-12-31T16:33:42.123+05:30"},
    };
    for (const StampRow& row : rows) {
        SCOPED_TRACE(row.name);
        const TimeZone zone(row.zone);
        EXPECT_EQ(localTimeText(atMilliseconds(row.ms)), row.shown);
        EXPECT_EQ(isoTimeText(atMilliseconds(row.ms)), row.iso);
    }
}

} // namespace
} // namespace relinkor
