#pragma once
// `library uses NAME [--song] [--json]`: every gig, memory and Disk Link
// Style of the library that uses the style file (or song) NAME.

#include "cli/Command.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class LibraryUsesCommand : public Command {
public:
    LibraryUsesCommand();
    bool changesFiles() const override { return false; }
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::string name_;
    bool song_ = false;
    JsonOption json_;
};

} // namespace relinkor::cli
