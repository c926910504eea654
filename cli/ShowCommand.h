#pragma once
// `show FILE...`: the file's path as given, the two link summaries, record
// 0's equalizer and where the links lead; one block per file, an empty line
// between. FILE "-" is standard input. --json prints the same of each file
// as JSON.

#include "cli/FileCommand.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class ShowCommand : public FileCommand {
public:
    ShowCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int executeOnFile(const std::string& path, std::ostream& out, std::ostream& err) override;
    Separation separation() const override {
        return json_.given() ? Separation::None : Separation::EmptyLine;
    }
    bool changesFiles() const override { return false; }
    bool readsStandardInput() const override { return true; }
    void endOutput(std::ostream& out) override;

private:
    JsonOption json_;
};

} // namespace relinkor::cli
