#pragma once
// libxlsxwriter reports its own failures as "[ERROR] ..." and "[WARNING]: ..."
// lines on standard error, before the program's message says what failed and
// why. While one of these lives, standard error is held aside; when it goes,
// every line written meanwhile reaches standard error again except the
// library's, so that the program's message is the only word on the workbook
// the user reads, and what another thread wrote meanwhile is not lost.

#include <cstdio>

namespace relinkor {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;            // standard error as it was, to put back
    std::FILE* held_ = nullptr; // what was written to it meanwhile
};

} // namespace relinkor
