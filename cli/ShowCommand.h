#pragma once
// `show FILE`: the file name, the two link summaries, record 0's equalizer
// and where the links lead.

#include "cli/Command.h"

namespace relinkor::cli {

class ShowCommand : public Command {
public:
    ShowCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::string file_;
};

} // namespace relinkor::cli
