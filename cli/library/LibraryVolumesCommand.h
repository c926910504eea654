#pragma once
// `library volumes [--name ID=NAME] [--json]`: the disks the library knows, with what identified
// each, whether it is mounted now and the name the user gave it. --name gives
// the disk ID (its number or its key, as the list shows them) the name NAME,
// kept in core/library/VolumeNames; an empty NAME takes the name away.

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

    std::string name_;
    JsonOption json_;
};

} // namespace relinkor::cli
