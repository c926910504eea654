/*
 * Breaks CLI11's finished help text into lines that fit the given width. The text is split at its
 * newlines, each line is wrapped by itself, and the results are joined with a final newline just
 * where the input had one.
 */
#include "cli/HelpFormatter.h"

#include <sstream>

namespace relinkor::cli {

namespace {

void appendWrappedLine(std::string& wrapped, std::string line, std::size_t width,
                       std::size_t rowIndent) {
    const std::size_t indent = !line.empty() && line[0] == ' ' ? rowIndent : 0;
    while (line.size() > width) {
        // A blank at index width still serves: with width 10 and blanks at 4 and 10, the cut is 10
        // and the head fills 10 columns.
        std::size_t cut = line.rfind(' ', width);
        // Not inside the leading blanks, where the line's text has not begun.
        const std::size_t textStart = line.find_first_not_of(' ');
        if (cut == std::string::npos || cut <= textStart) {
            // No blank within the room, so the word stays whole and the cut moves to the next
            // blank, if there is one.
            cut = line.find(' ', width);
            if (cut == std::string::npos) {
                break;
            }
        }
        std::string head = line.substr(0, cut);
        head.erase(head.find_last_not_of(' ') + 1);
        wrapped += head + '\n';
        const std::size_t restStart = line.find_first_not_of(' ', cut);
        if (restStart == std::string::npos) {
            return;
        }
        line = std::string(indent, ' ') + line.substr(restStart);
    }
    wrapped += line + '\n';
}

} // namespace

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    return wrapHelpText(CLI::Formatter::make_help(app, std::move(name), mode), kHelpWidth,
                        get_column_width());
}

std::string wrapHelpText(const std::string& text, std::size_t width, std::size_t rowIndent) {
    std::string wrapped;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        appendWrappedLine(wrapped, line, width, rowIndent);
    }
    // appendWrappedLine ends its output with a newline, so the last one goes when the input had
    // none.
    if (!text.empty() && text.back() != '\n' && !wrapped.empty()) {
        wrapped.pop_back();
    }
    return wrapped;
}

} // namespace relinkor::cli
