#pragma once
// `take-over A --from B [--only ...] [--fields LIST] [--even-if-names-differ]
// [--dry-run] [--no-backup]`: gives the chosen memories of A the chosen
// fields of B (style links, midi links, equalizer, Disk Link Style links),
// in place, under the relinks' rules. Names and tempos are never taken over.
// With --dry-run, --json prints the plan as a JSON array of one object.

#include "cli/BackupOption.h"
#include "cli/Command.h"
#include "cli/FieldsOption.h"
#include "cli/JsonOption.h"
#include "cli/ScopeOptions.h"
#include "cli/VerbosityOption.h"
#include "core/edit/TakeOver.h"
#include "core/format/UpsData.h"

namespace relinkor::cli {

class TakeOverCommand : public Command {
public:
    TakeOverCommand();

protected:
    void defineArguments(CLI::App& command) override;
    int execute(std::ostream& out, std::ostream& err) override;
    std::string reportedPath() const override { return reported_; }

private:
    int takeOverFile(std::ostream& out, std::ostream& err);
    std::string jsonPlan(const UpsData& current, const TakeOverPlan& plan,
                         const TakeOverRequest& request) const;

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
    JsonOption json_;
};

} // namespace relinkor::cli
