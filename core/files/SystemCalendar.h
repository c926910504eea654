#pragma once
// The calendar as the system keeps it: the one thing besides files that the
// core asks of the operating system (core/files/PosixPlatform.cpp).

#include <ctime>

namespace relinkor::files {

/// The UTC date and time of a moment (gmtime_r).
std::tm utcCalendar(std::time_t seconds);

/// The moment of a UTC date and time (timegm); -1 for none.
std::time_t fromUtcCalendar(std::tm calendar);

/// The local date and time of a moment (localtime_r).
std::tm localCalendar(std::time_t seconds);

} // namespace relinkor::files
