#pragma once
// `library copies FILE [--json]`: the gigs of the library with the same
// bytes as FILE, and those with the same memories but other links,
// equalizer or Disk Link Styles, each with what differs as `diff` says it.

#include "cli/Command.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class LibraryCopiesCommand : public Command {
public:
    LibraryCopiesCommand();
    bool changesFiles() const override { return false; }
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;
    std::string reportedPath() const override { return file_; }

private:
    std::string file_;
    JsonOption json_;
};

} // namespace relinkor::cli
