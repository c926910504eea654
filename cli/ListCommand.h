#pragma once
// `list FILE [--tsv]`: the 192 rows of the spreadsheet table, as aligned
// columns for reading or as tab-separated values for scripts.

#include "cli/Command.h"
#include "export/ExportTable.h"

namespace relinkor::cli {

class ListCommand : public Command {
public:
    ListCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::string file_;
    bool tsv_ = false;
};

/// The seven cell texts of each row joined by tabs, one row a line.
void printTabSeparated(std::ostream& out, const ExportTable& table);

/// A header line, then the rows in columns padded to their widest text.
void printAligned(std::ostream& out, const ExportTable& table);

} // namespace relinkor::cli
