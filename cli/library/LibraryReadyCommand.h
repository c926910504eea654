#pragma once
// `library ready [GIG...] [--json]`: whether each gig (every known gig when
// none is named) would find every style and song on the library's drive
// roots, as `check` finds them, and for the others what is missing and
// where in the library a file of that name lies.

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <vector>

namespace relinkor::cli {

class LibraryReadyCommand : public Command {
public:
    LibraryReadyCommand();
    bool changesFiles() const override { return false; }
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::vector<std::string> gigs_;
    JsonOption json_;
};

} // namespace relinkor::cli
