#pragma once
// `restore FILE [--from BACKUP] [--force] [--no-backup]`: writes a backup
// back into FILE in place, the newest of FILE's own copies unless --from
// names another, after saving FILE as it is now (a restore can be taken
// back like an edit). A copy that is not one of FILE's own is written only
// with --force. A FILE that is damaged or missing is rescued: written whole
// from its newest whole copy, its damaged bytes saved first.

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/VerbosityOption.h"

#include <filesystem>

namespace relinkor::cli {

class RestoreCommand : public Command {
public:
    RestoreCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;
    std::string reportedPath() const override { return file_; }

private:
    std::string file_;
    std::string from_;
    bool force_ = false;
    BackupOption backup_;
    VerbosityOption verbosity_;

    int rescue(const std::filesystem::path& path, std::ostream& out, std::ostream& err);
};

} // namespace relinkor::cli
