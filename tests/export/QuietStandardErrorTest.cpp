// Standard error while the workbook is written: libxlsxwriter's own lines go
// nowhere, and whatever else is written meanwhile, by this thread or another
// (the drive scan beside the export), still reaches it, once the write is over.

#include "export/QuietStandardError.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace relinkor {
namespace {

/// Standard error pointed into an unnamed file while it lives.
class CapturedStandardError {
public:
    CapturedStandardError() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~CapturedStandardError() {
        restore();
        std::fclose(file_);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    /// What reached standard error; standard error is its own again.
    std::string text() {
        restore();
        std::string text;
        std::rewind(file_);
        int c = 0;
        while ((c = std::fgetc(file_)) != EOF) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    std::FILE* file_;
    int saved_ = -1;
};

struct Written {
    const char* name;
    std::vector<std::string> lines; // written in this order while quiet
    bool fromAnotherThread;
    std::string shown; // what standard error then holds
};

void PrintTo(const Written& written, std::ostream* out) {
    *out << written.name;
}

const Written kWritten[] = {
    {"LibraryErrorIsDropped",
     {"[ERROR][workbook.c:1983]: Error creating output xlsx file 'sheet.xlsx'.\n"},
     false,
     ""},
    {"LibraryCloseErrorIsDropped",
     {"[ERROR] workbook_close(): Zip ZIP_ERRNO error while creating xlsx file "
      "'/tmp/out/.relinkor-QMaZtG'. System error = No space left on device\n"},
     false,
     ""},
    {"LibraryWarningIsDropped",
     {"[WARNING]: worksheet_write_string(): string too long.\n"},
     false,
     ""},
    {"AnotherThreadsLineIsKept",
     {"[ERROR][packager.c:12]: Error adding file to xlsx file.\n",
      "relinkor: the drive folder /media/usb went away\n"},
     true,
     "relinkor: the drive folder /media/usb went away\n"},
    {"LinesAroundTheLibrarysAreKeptInOrder",
     {"first\n", "[ERROR][workbook.c:1]: Memory allocation failed.\n", "second\n", "cut short"},
     false,
     "first\nsecond\ncut short"},
};

class QuietStandardErrorTest : public ::testing::TestWithParam<Written> {};

TEST_P(QuietStandardErrorTest, OnlyTheLibrarysLinesAreDropped) {
    const Written& written = GetParam();
    CapturedStandardError captured;
    {
        const QuietStandardError quiet;
        const auto write = [&] {
            for (const std::string& line : written.lines) {
                std::fputs(line.c_str(), stderr);
                std::fflush(stderr);
            }
        };
        if (written.fromAnotherThread) {
            std::thread(write).join();
        } else {
            write();
        }
    }
    EXPECT_EQ(captured.text(), written.shown);
}

INSTANTIATE_TEST_SUITE_P(WhileTheWorkbookIsWritten, QuietStandardErrorTest,
                         ::testing::ValuesIn(kWritten),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace relinkor
