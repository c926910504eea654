#pragma once
// `library volumes [--name ID=NAME] [--json]`: the disks the library knows, with what identified
// each and whether it is mounted now.

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <string>
#include <vector>

namespace relinkor::cli {

class LibraryVolumesCommand : public Command {
public:
    LibraryVolumesCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    int work(std::ostream& out, std::ostream& err);

    JsonOption json_;
};

} // namespace relinkor::cli
