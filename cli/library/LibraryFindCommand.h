#pragma once
// `library find QUERY... [--paths [-0]] [--json]`: the memories of every
// known gig that meet the query (the words of QUERY joined by spaces; put
// `--` before a query whose first word is negated). With --paths each
// matching gig's path once, only for gigs that can be opened now, ended by
// a line break or, with -0, by NUL; the others are counted on standard
// error.

#include "cli/Command.h"
#include "cli/JsonOption.h"

#include <vector>

namespace relinkor::cli {

class LibraryFindCommand : public Command {
public:
    LibraryFindCommand();
    bool changesFiles() const override { return false; }
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::vector<std::string> words_;
    bool paths_ = false;
    bool nul_ = false;
    JsonOption json_;
};

} // namespace relinkor::cli
