#pragma once
// A command over one or more UPS files (FILE...): each file in turn, in the
// order given. A file that fails is reported and the others still run; the
// exit status is the worst of them. With one file the output is exactly
// what the command prints for that file; with more, each file's output is set
// apart as the command says. A command that only reads takes "-" for
// standard input (cli/StandardInput.h); the others refuse it.

#include "cli/Command.h"

#include <string>
#include <string_view>
#include <vector>

namespace relinkor::cli {

class FileCommand : public Command {
public:
    /// Takes FILE... as the whole command line names them.
    bool takeArguments(const CondensedCommandLine& line) final;

protected:
    using Command::Command;

    /// How the output of one file is set apart from the others' when there
    /// are many files.
    enum class Separation {
        EmptyLine,  // an empty line between the files' blocks
        Heading,    // a line "PATH:" above each block, an empty line between
        PathPrefix, // "PATH: " before every line
        None        // the command marks the lines itself (see manyFiles())
    };

    /// Declares the positional FILE..., one or more; "-" among them only
    /// when the command reads standard input.
    void addFiles(CLI::App& command, const std::string& description);
    /// True for a command that reads FILE "-" from standard input (it must
    /// load its files with loadUpsFileArgument); false for one that changes
    /// its files, which refuses "-".
    virtual bool readsStandardInput() const { return false; }
    /// True when more than one FILE was given.
    bool manyFiles() const { return files().size() > 1; }

    int execute(std::ostream& out, std::ostream& err) final;

    /// The work on one file, its results to `out`. Throws as Command::execute.
    virtual int executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) = 0;
    virtual Separation separation() const = 0;
    /// What comes after the last file's output (a page made of the files'
    /// sections); nothing unless overridden.
    virtual void endOutput(std::ostream&) {}

private:
    int runOnFile(const std::string& path, std::ostream& out, std::ostream& err);
    /// `output` set apart, `shown` naming its file (shownFileName).
    void printSetApart(const std::string& shown, const std::string& output, std::ostream& out);

    /// The files given, in their order: views into the parser's values and,
    /// over many files, into argv itself.
    const std::vector<std::string_view>& files() const { return files_; }

    CLI::Option* filesOption_ = nullptr;
    std::vector<std::string_view> files_;
    bool printedBefore_ = false;
};

} // namespace relinkor::cli
