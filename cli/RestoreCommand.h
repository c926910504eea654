#pragma once
// `restore FILE [--from BACKUP] [--no-backup]`: writes a backup back into
// FILE in place, the newest one of FILE unless --from names another, after
// saving FILE as it is now (a restore can be taken back like an edit).

#include "cli/BackupOption.h"
#include "cli/Command.h"

namespace relinkor::cli {

class RestoreCommand : public Command {
public:
    RestoreCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::string file_;
    std::string from_;
    BackupOption backup_;
};

} // namespace relinkor::cli
