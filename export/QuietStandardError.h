#pragma once
// libxlsxwriter reports its own failures as "[ERROR] ..." lines on standard
// error, before the program's message says what failed and why. While one of
// these lives, standard error goes nowhere, so that the program's message is
// the only one the user reads.

namespace relinkor {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1; // standard error as it was, to put back
};

} // namespace relinkor
