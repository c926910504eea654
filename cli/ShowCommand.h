#pragma once
// `show FILE...`: the file's path as given, the two link summaries, record
// 0's equalizer and where the links lead; one block per file, an empty line
// between. FILE "-" is standard input.

#include "cli/FileCommand.h"

namespace relinkor::cli {

class ShowCommand : public FileCommand {
public:
    ShowCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) override;
    Separation separation() const override { return Separation::EmptyLine; }
    bool changesFiles() const override { return false; }
    bool readsStandardInput() const override { return true; }
};

} // namespace relinkor::cli
