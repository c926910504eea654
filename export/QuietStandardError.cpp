/*
 * Points the process's standard error at a temporary file for the life of an object, then replays
 * what was held without the library's lines. The descriptor itself is swapped, so writes that
 * bypass stdio are held too. saved_ is 0 or more only when the swap took hold, and the destructor
 * acts on that alone.
 */
#include "export/QuietStandardError.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace relinkor {

namespace {

/// Whether `line` is one of libxlsxwriter's own reports.
bool isLibraryLine(std::string_view line) {
    return line.rfind("[ERROR]", 0) == 0 || line.rfind("[WARNING]", 0) == 0;
}

/// Writes all of `text` to `descriptor`, as far as it takes it.
void writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        // write() may take only a part: the rest goes round again.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Everything `held` holds, from its start.
std::string contentOf(std::FILE* held) {
    std::string text;
    // Writes through the duplicated descriptor moved the file offset they share, so reading has to
    // go back to the start.
    std::rewind(held);
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, held)) > 0) {
        text.append(buffer, got);
    }
    return text;
}

} // namespace

QuietStandardError::QuietStandardError() {
    // Text still buffered belongs to the real standard error and has to leave before the swap.
    std::fflush(stderr);
    held_ = std::tmpfile();
    if (held_ == nullptr) {
        return; // the library's lines still show: no worse than before
    }
    // Closed on exec, so that a program started meanwhile does not inherit it.
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0 || ::dup2(::fileno(held_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) {
            ::close(saved_);
        }
        saved_ = -1;
        std::fclose(held_);
        held_ = nullptr;
    }
}

QuietStandardError::~QuietStandardError() {
    if (saved_ < 0) {
        return;
    }
    // Flushed before the swap back, so that buffered lines land in the held file and pass the
    // filter.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    const std::string text = contentOf(held_);
    std::fclose(held_);
    std::size_t at = 0;
    while (at < text.size()) {
        // The newline stays with its line; a last line without one runs to the end of the text.
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + at, next - at);
        if (!isLibraryLine(line)) {
            writeAll(STDERR_FILENO, line);
        }
        at = next;
    }
}

} // namespace relinkor
