#pragma once
// `check FILE... [--drive TARGET=DIR ...] [--all] [--tsv [-H | --no-filename] | --json]
// [--song-extension EXT]`: will every memory find its files on the drive it
// points at? Lists the problems (or every item), the unused style files and a
// summary, and exits 1 when anything checked would not play. Writes nothing.
// --json prints the same of each file as JSON.

#include "cli/DriveOptions.h"
#include "cli/FileCommand.h"
#include "cli/FilenameOption.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class CheckCommand : public FileCommand {
public:
    CheckCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) override;
    Separation separation() const override;
    bool changesFiles() const override { return false; }
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;
    bool readsStandardInput() const override { return true; }
    void endOutput(std::ostream& out) override;

private:
    DriveOptions drives_;
    bool all_ = false;
    bool tsv_ = false;
    FilenameOption filename_;
    JsonOption json_;
    bool headerPrinted_ = false;
};

/// The six texts of an item: memory, kind, name, drive, result, detail;
/// each printable (no control character).
std::vector<std::string> checkedItemTexts(const CheckedItem& item);

} // namespace relinkor::cli
