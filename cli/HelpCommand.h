#pragma once
// `help [COMMAND]`: the help of relinkor-cli, or of COMMAND, as --help
// prints it.

#include "cli/Command.h"

namespace relinkor::cli {

class HelpCommand : public Command {
public:
    HelpCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    const CLI::App* program_ = nullptr;
    std::string command_;
};

} // namespace relinkor::cli
