#pragma once
// `list FILE... [--tsv [-H | --no-filename] | --html | --json]`: the 192 rows of the spreadsheet
// table, as aligned columns for reading or as tab-separated values for scripts, or the set list as
// one HTML page. Over many files the tab-separated rows begin with the file's path (or always, or
// never, as -H and --no-filename say), each aligned table has the path above it, and the page has a
// section for each file. --json gives every field of every memory and Disk Link Style of each file.

#include "cli/FileCommand.h"
#include "cli/FilenameOption.h"
#include "cli/JsonOption.h"
#include "core/setlist/SetList.h"
#include "export/ExportTable.h"
#include "export/SetListHtml.h"

#include <optional>
#include <vector>

namespace relinkor::cli {

class ListCommand : public FileCommand {
public:
    ListCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) override;
    Separation separation() const override;
    bool changesFiles() const override { return false; }
    bool readsStandardInput() const override { return true; }
    void endOutput(std::ostream& out) override;

private:
    bool tsv_ = false;
    bool html_ = false;
    FilenameOption filename_;
    JsonOption json_;
    std::size_t lastJsonSize_ = 0;    // with --json, the length of the last file's object
    std::optional<SetListPage> page_; // with --html, from the first file read
};

/// The cell texts of each row (a column each of kExportColumns) joined by tabs, one row a line;
/// each line begins with `firstColumn` and a tab when it is not empty.
void printTabSeparated(std::ostream& out, const ExportTable& table,
                       const std::string& firstColumn = std::string());

/// A header line, then the rows in columns padded to their widest text.
void printAligned(std::ostream& out, const ExportTable& table);

} // namespace relinkor::cli
