#pragma once
// `take-over A --from B [--only ...] [--fields LIST] [--even-if-names-differ]
// [--dry-run] [--no-backup]`: gives the chosen memories of A the chosen
// fields of B (style links, midi links, equalizer, Disk Link Style links),
// in place, under the relinks' rules. Names and tempos are never taken over.

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/FieldsOption.h"
#include "cli/ScopeOptions.h"
#include "cli/VerbosityOption.h"

namespace relinkor::cli {

class TakeOverCommand : public Command {
public:
    TakeOverCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;
    std::string reportedPath() const override { return reported_; }

private:
    std::string file_;
    std::string from_;
    std::string reported_; // the file a failure is about
    bool evenIfNamesDiffer_ = false;
    bool dryRun_ = false;
    FieldsOption fields_{
        {FieldGroup::Styles, FieldGroup::Midis, FieldGroup::Equalizer, FieldGroup::DiskLinkStyles}};
    ScopeOptions scope_;
    BackupOption backup_;
    VerbosityOption verbosity_;
};

} // namespace relinkor::cli
