#pragma once
// relinkor-cli's help as a terminal shows it: CLI11's layout, every line
// wrapped at 80 columns, a row's description going on under itself.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>

namespace relinkor::cli {

/// The width the help is wrapped at.
inline constexpr std::size_t kHelpWidth = 80;

class HelpFormatter : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
};

/// `text` with each line longer than `width` broken at spaces. A line that
/// begins with a space is a row of a list (an option, a command): its
/// continuation lines begin at column `rowIndent`, where its description
/// does. A word longer than the room stays whole.
std::string wrapHelpText(const std::string& text, std::size_t width, std::size_t rowIndent);

} // namespace relinkor::cli
