#pragma once
// `library remove DIR... [--json]`: removes roots from the library, and what was known under them
// (a drive root from the drive folders' list too).

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <string>
#include <vector>

namespace relinkor::cli {

class LibraryRemoveCommand : public Command {
public:
    LibraryRemoveCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    int work(std::ostream& out, std::ostream& err);
    std::vector<std::string> folders_;
    JsonOption json_;
};

} // namespace relinkor::cli
