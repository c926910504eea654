#pragma once
// The command line as the parser is given it: each long run of plain
// arguments (words that are no option, no command and not "-", in practice
// file names) stays as its first word and one stand-in for the rest. The
// parser then keeps a few strings for a run, not two for each of its
// thousands of names; the command reads the names a stand-in took the place
// of straight from argv. A stand-in begins with a text that no argument of
// the line begins with (otherwise nothing is condensed).
//
// The parse of a condensed line is the parse of the whole one when every
// stand-in lands among the names of one positional that takes any number of
// them: the words of a run are positionals in a row, and such a positional
// takes every one of them. Any other outcome (a stand-in taken by an option,
// a parse error, --help) is read again from the whole line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace relinkor::cli {

class CondensedCommandLine {
public:
    /// Runs of at least this many plain arguments are condensed.
    static constexpr std::size_t kLeastRun = 32;

    /// `argv` (argc words, the program's name first) with its long runs
    /// condensed; `reserved` are words never taken into a run (the commands'
    /// names). `argv` must outlive the object and every name read from it.
    CondensedCommandLine(int argc, const char* const* argv,
                         const std::vector<std::string>& reserved);

    /// `argv` as it is, nothing condensed.
    static CondensedCommandLine whole(int argc, const char* const* argv);

    /// True when at least one run was condensed.
    bool condensesAny() const { return !runs_.empty(); }

    /// The line for the parser.
    int argc() const { return static_cast<int>(words_.size()); }
    const char* const* argv() const { return words_.data(); }

    /// `values` (one positional's, as parsed from argv()) with each stand-in
    /// replaced by the arguments it took the place of; none unless every
    /// stand-in is among them, once.
    std::optional<std::vector<std::string_view>>
    expanded(const std::vector<std::string>& values) const;

private:
    struct Run {
        std::size_t first; // in the original argv
        std::size_t count;
    };

    explicit CondensedCommandLine(const char* const* argv) : original_(argv) {}
    /// The number of the run `value` stands for, or none.
    std::optional<std::size_t> runOf(const std::string& value) const;

    const char* const* original_;
    std::vector<const char*> words_;
    std::vector<Run> runs_;
    std::vector<std::string> standIns_; // one a run, in the order of runs_
};

} // namespace relinkor::cli
