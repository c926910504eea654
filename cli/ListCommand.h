#pragma once
// `list FILE... [--tsv]`: the 192 rows of the spreadsheet table, as aligned
// columns for reading or as tab-separated values for scripts. Over many
// files the tab-separated rows begin with the file's path, and each aligned
// table has the path above it.

#include "cli/FileCommand.h"
#include "export/ExportTable.h"

namespace relinkor::cli {

class ListCommand : public FileCommand {
public:
    ListCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) override;
    Separation separation() const override;

private:
    bool tsv_ = false;
};

/// The cell texts of each row (a column each of kExportColumns) joined by tabs, one row a line;
/// each line begins with `firstColumn` and a tab when it is not empty.
void printTabSeparated(std::ostream& out, const ExportTable& table,
                       const std::string& firstColumn = std::string());

/// A header line, then the rows in columns padded to their widest text.
void printAligned(std::ostream& out, const ExportTable& table);

} // namespace relinkor::cli
