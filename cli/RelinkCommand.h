#pragma once
// `relink-styles FILE --to TARGET` and `relink-midis FILE --to TARGET`: the
// style relink and the midi relink of the main window's Styles and Midi's
// buttons. With --drive TARGET=DIR they first look the files up in the new
// target's folders and write nothing when some are not there, unless
// --even-if-missing.

#include "cli/DriveOptions.h"
#include "cli/EditCommand.h"

namespace relinkor::cli {

class RelinkCommand : public EditCommand {
public:
    enum class Links { Styles, Midis };
    explicit RelinkCommand(Links links);

protected:
    void defineEditArguments(CLI::App& command) override;
    GlobalEdit makeEdit(const std::filesystem::path& path, const UpsData& current) override;
    bool choosesDiskLinkStyles() const override { return links_ == Links::Styles; }
    bool mayWrite(const GlobalEdit& edit, const UpsData& current, std::ostream& out,
                  std::ostream& err) override;
    DriveOptions& driveOptions() override { return drives_; }

private:
    Links links_;
    std::string target_;
    DriveOptions drives_;
    bool evenIfMissing_ = false;
};

} // namespace relinkor::cli
