#pragma once
// `library status [--check] [--json]`: the roots, their disks online or offline, the files counted
// by state, the last scan; --check checks the database first.

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <string>
#include <vector>

namespace relinkor::cli {

class LibraryStatusCommand : public Command {
public:
    LibraryStatusCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    int work(std::ostream& out, std::ostream& err);
    bool check_ = false;
    JsonOption json_;
};

} // namespace relinkor::cli
