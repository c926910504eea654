#pragma once
// `library unused [--drive TARGET] [--strict] [--json]`: the style and song
// files of the drive roots that no known gig uses, with their sizes. With
// --strict an answer on a partial picture (a root offline, not scanned to
// its end, or unreadable) is no answer: exit 1 and say why, so that a
// script never deletes on it.

#include "cli/Command.h"
#include "cli/JsonOption.h"

namespace relinkor::cli {

class LibraryUnusedCommand : public Command {
public:
    LibraryUnusedCommand();
    bool changesFiles() const override { return false; }
    bool answersByStatus() const override { return true; }
    std::string exitStatusText() const override;

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;

private:
    std::string target_;
    bool strict_ = false;
    JsonOption json_;
};

} // namespace relinkor::cli
