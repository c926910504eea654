#pragma once
// `collect FILE --for TARGET --into DIR [--drive T=DIR ...] [--styles]
// [--songs] [--dry-run]`: makes a drive ready. Every file the memories would
// need on TARGET if everything were linked to it is looked up in the drive
// folders and copied whole into DIR where DIR lacks it; nothing is replaced
// and the UPS file is not written. With --dry-run, --json prints the plan as
// a JSON array of one object.

#include "cli/Command.h"
#include "cli/DriveOptions.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class CollectCommand : public Command {
public:
    CollectCommand();

protected:
    std::string exitStatusText() const override;
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;
    std::string reportedPath() const override { return file_; }

private:
    int collect(std::ostream& out, std::ostream& err);

private:
    std::string file_;
    std::string target_;
    std::string into_;
    DriveOptions drives_;
    bool styles_ = false;
    bool songs_ = false;
    bool dryRun_ = false;
    JsonOption json_;
};

} // namespace relinkor::cli
