#pragma once
// `export FILE OUT[.xlsx]`: the spreadsheet of the 192 memories; OUT "-"
// writes it to standard output.

#include "cli/Command.h"
#include "cli/VerbosityOption.h"

namespace relinkor::cli {

class ExportCommand : public Command {
public:
    ExportCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    /// OUT "-": the workbook's bytes to `out`, refused when it is a terminal.
    int exportToStandardOutput(std::ostream& out, std::ostream& err);

    std::string file_;
    std::string workbook_;
    VerbosityOption verbosity_;
};

} // namespace relinkor::cli
