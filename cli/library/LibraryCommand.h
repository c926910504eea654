#pragma once
// `library SUBCOMMAND ...`: the library of every UPS file and drive folder
// added (add, remove, scan, status, volumes, forget), each subcommand a
// Command of its own (makeLibraryCommands).

#include "cli/Command.h"

#include <memory>
#include <vector>

namespace relinkor::cli {

class LibraryCommand : public Command {
public:
    LibraryCommand();
    /// The scan is cancelled by an interrupt, which it then reports.
    bool changesFiles() const override { return true; }
    const std::vector<std::unique_ptr<Command>>& subcommands() const { return subcommands_; }

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::vector<std::unique_ptr<Command>> subcommands_;
};

} // namespace relinkor::cli
