#pragma once
// `backups FILE`: the backups of FILE in the user's backup folder, newest
// first, one a line: date and time, the backup's path, and the style and
// midi summaries it holds, separated by tabs.

#include "cli/Command.h"

namespace relinkor::cli {

class BackupsCommand : public Command {
public:
    BackupsCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::string file_;
};

} // namespace relinkor::cli
