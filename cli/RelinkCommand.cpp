#include "cli/RelinkCommand.h"

#include "cli/ArgumentValues.h"

namespace relinkor::cli {

RelinkCommand::RelinkCommand(Links links)
    : EditCommand(links == Links::Styles ? "relink-styles" : "relink-midis",
                  links == Links::Styles
                      ? "Link every external style, and the 111 Disk Link Styles, to TARGET"
                      : "Link every Disk Link Midi song to TARGET"),
      links_(links) {}

void RelinkCommand::defineEditArguments(CLI::App& command) {
    command.add_option("--to", target_, "The new link: " + linkTargetChoices())
        ->required()
        ->type_name("TARGET")
        ->check(linkTargetValidator());
}

GlobalEdit RelinkCommand::makeEdit(const std::filesystem::path&, const UpsData&) {
    const LinkCode code = linkTargetCode(target_);
    return links_ == Links::Styles ? GlobalEdit::styleRelink(code) : GlobalEdit::midiRelink(code);
}

} // namespace relinkor::cli
