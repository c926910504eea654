#pragma once
// `library forget --missing | --volume ID | PATH [--dry-run] [--json]`: the only way anything known
// leaves the library: the missing files, a disk and all on it, or a root or file.

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <string>
#include <vector>

namespace relinkor::cli {

class LibraryForgetCommand : public Command {
public:
    LibraryForgetCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    int work(std::ostream& out, std::ostream& err);
    bool missing_ = false;
    std::string volume_;
    std::string path_;
    bool dryRun_ = false;
    JsonOption json_;
};

} // namespace relinkor::cli
