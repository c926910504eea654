#pragma once
// `backups FILE [--json]`: the backups of FILE in the user's backup folder,
// newest first, one a line: date and time, the backup's path, the style and
// midi summaries it holds, the start of its digest, and whether it is one
// of FILE's own copies ("the file as it is now", "own", "other"), separated
// by tabs. --json gives the same as one JSON array (see relinkor-cli(1)).

#include "cli/Command.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class BackupsCommand : public Command {
public:
    BackupsCommand();
    bool changesFiles() const override { return false; }
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;
    std::string reportedPath() const override { return file_; }

private:
    int listBackups(std::ostream& out, std::ostream& err);

    std::string file_;
    JsonOption json_;
};

} // namespace relinkor::cli
