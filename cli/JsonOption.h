#pragma once
// --json: the command prints one JSON array on standard output, and nothing
// else there: an object for each file (for `backups`, each copy), in the
// order given. A file that fails has no element; its error goes to
// standard error as ever, so the array stays valid JSON. --json excludes the
// other shapes of output (--tsv, --html) and --quiet and --verbose.

#include <CLI/CLI.hpp>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

namespace relinkor::cli {

class JsonOption {
public:
    /// Declares --json on `command`, after the options named in `excluded`
    /// ("--tsv") where the command has them.
    CLI::Option* addTo(CLI::App& command, const std::string& help,
                       std::initializer_list<const char*> excluded = {"--tsv", "--html", "--quiet",
                                                                      "--verbose"});

    bool given() const { return given_; }

    /// Prints `element`, one JSON value, as the next element of the array.
    void print(std::ostream& out, const std::string& element);
    /// Ends the array: "[]" when no element was printed.
    void end(std::ostream& out);

    /// For a command of one output: runs `work` (which prints its element,
    /// if any) and returns its status; with --json the array is ended after
    /// it, also when it throws, so that standard output stays valid JSON.
    int around(std::ostream& out, const std::function<int()>& work);

private:
    bool given_ = false;
    bool begun_ = false;
};

} // namespace relinkor::cli
