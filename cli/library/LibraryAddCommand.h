#pragma once
// `library add [--drive TARGET] DIR... [--json]`: adds folder trees of UPS
// files to the library, or with --drive drive folders of TARGET (written
// into the drive folders' list as the Drive Check writes it).

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <string>
#include <vector>

namespace relinkor::cli {

class LibraryAddCommand : public Command {
public:
    LibraryAddCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    int addAll(std::ostream& out, std::ostream& err);

    std::vector<std::string> folders_;
    std::string drive_;
    JsonOption json_;
};

} // namespace relinkor::cli
