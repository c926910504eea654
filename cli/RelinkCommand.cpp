/*
 * Makes one edit that points either the styles or the midi songs at a new link, as links_ chooses
 * at construction. makeEdit turns the target into the edit, and mayWrite can veto it after
 * comparing the files it needs with the given folders.
 */
#include "cli/RelinkCommand.h"

#include "cli/ArgumentValues.h"
#include "cli/CheckCommand.h"
#include "core/edit/RelinkShortfall.h"
#include "core/words/DriveCheckText.h"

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
    drives_.addTo(command, DriveOptions::Without::None, links_ == Links::Midis);
    command.add_flag("--even-if-missing", evenIfMissing_,
                     "With --drive, relink even when files are not in the new target's folders");
}

GlobalEdit RelinkCommand::makeEdit(const std::filesystem::path&, const UpsData&) {
    // The option is required and checked by linkTargetValidator, so target_ has passed that check
    // when parsing succeeds.
    const LinkCode code = linkTargetCode(target_);
    return links_ == Links::Styles ? GlobalEdit::styleRelink(code) : GlobalEdit::midiRelink(code);
}

bool RelinkCommand::mayWrite(const GlobalEdit& edit, const UpsData& current, std::ostream& out,
                             std::ostream& err) {
    // Without folders there is nothing to compare, and with --even-if-missing the answer would not
    // matter, so neither case reads any folder.
    if (!drives_.given() || evenIfMissing_) {
        return true;
    }
    const TargetShortfall shortfall =
        relinkShortfall(edit, current.fileBytes, drives_.readFolders(err), drives_.checkOptions());
    if (shortfall.items.empty()) {
        return true;
    }
    for (const CheckedItem& item : shortfall.items) {
        std::string line;
        for (const std::string& text : checkedItemTexts(item)) {
            // Joins the texts with two spaces, none before the first: "A", "B" gives "A  B".
            line += (line.empty() ? "" : "  ") + text;
        }
        out << line << '\n';
    }
    out << shortfallText(shortfall, edit.newLinkCode(), relinkFilesOf(edit), shortfall.names.size())
        << ". Nothing was written; relink with --even-if-missing to write anyway.\n";
    // The missing items go to `out` and the refusal is only this return value; nothing is thrown.
    return false;
}

} // namespace relinkor::cli
