#pragma once
// `relink-styles FILE --to TARGET` and `relink-midis FILE --to TARGET`: the
// style relink and the midi relink of the main window's Styles and Midi's
// buttons.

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

private:
    Links links_;
    std::string target_;
};

} // namespace relinkor::cli
