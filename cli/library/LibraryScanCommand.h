#pragma once
// `library scan [--verify] [DIR...] [--json]`: scans the library's roots (or those named), one
// progress line on standard error while it is a terminal.

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <string>
#include <vector>

namespace relinkor::cli {

class LibraryScanCommand : public Command {
public:
    LibraryScanCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    int work(std::ostream& out, std::ostream& err);
    std::vector<std::string> folders_;
    bool verify_ = false;
    JsonOption json_;
};

} // namespace relinkor::cli
