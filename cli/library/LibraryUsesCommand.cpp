/*
 * Finds the gigs that use one style or song and shows, for each, the memories and Disk Link Styles
 * where it is used. usesOf gives a single answer that either usesJson or printUses turns into
 * output, both with the same labels and numbering. A failure in the question becomes status 2 in
 * askLibrary; otherwise only whether the gig list is empty decides the status.
 */
#include "cli/library/LibraryUsesCommand.h"

#include "cli/library/LibraryQuestion.h"
#include "core/library/QuestionUses.h"
#include "core/view/GroupLabels.h"

namespace relinkor::cli {
namespace {

// `name` is echoed as the user typed it, with or without an extension, and is not taken from the
// answer.
std::string usesJson(const std::string& name, bool song, const library::UsesAnswer& answer) {
    std::vector<std::string> gigs;
    for (const auto& use : answer.gigs) {
        JsonObject gig;
        addGig(gig, use.gig);
        std::vector<std::string> memories;
        for (const auto memory : use.memories) {
            // The memory serves as an index into groupLabels(), so it must lie within that table.
            memories.push_back(groupLabels()[memory]);
        }
        std::vector<std::string> entries;
        for (const auto entry : use.diskLinkStyles) {
            // Entries count from 0 in the answer and from 1 for the user: 0 is shown as 1, 9 as
            // 10. They are added as bare numbers through jsonArray, while the memory labels are
            // text and go through jsonTextArray.
            entries.push_back(std::to_string(entry + 1));
        }
        gigs.push_back(gig.add("memories", jsonTextArray(memories))
                           .add("disk_link_styles", jsonArray(entries))
                           .str());
    }
    return JsonObject()
        .addText("name", name)
        .addBool("song", song)
        .addNumber("offline", answer.offline())
        .add("gigs", jsonArray(gigs))
        .str();
}

void printUses(std::ostream& out, const library::UsesAnswer& answer) {
    for (const auto& use : answer.gigs) {
        out << gigText(use.gig) << '\n';
        // A heading appears only when its list has something in it, so a gig that uses the style
        // just in its Disk Link Styles has no memories line. The JSON keeps both members.
        if (!use.memories.empty()) {
            out << "  memories:";
            for (const auto memory : use.memories) {
                out << ' ' << groupLabels()[memory];
            }
            out << '\n';
        }
        if (!use.diskLinkStyles.empty()) {
            out << "  Disk Link Styles:";
            for (const auto entry : use.diskLinkStyles) {
                out << ' ' << entry + 1;
            }
            out << '\n';
        }
    }
    // The offline gigs are among those listed above, not extra ones: "2 of 5" means five gigs were
    // printed and two of them are on unmounted disks.
    if (answer.offline() != 0) {
        out << answer.offline() << " of " << answer.gigs.size()
            << " gigs are on disks not mounted now, as their last scan found them.\n";
    }
}

} // namespace

LibraryUsesCommand::LibraryUsesCommand()
    : Command("uses", "List every gig, memory and Disk Link Style of the library that uses a "
                      "style file (or, with --song, a song)") {}

void LibraryUsesCommand::defineArguments(CLI::App& command) {
    command.add_option("NAME", name_, "The style's file name (POP1 or POP1.STL), or the song's")
        ->required()
        ->type_name("");
    command.add_flag("--song", song_, "NAME is a song (INTRO or INTRO.MID)");
    json_.addTo(command,
                "Print one JSON array of one object: the name, and each gig with its "
                "memories and Disk Link Styles",
                {});
}

int LibraryUsesCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] {
        return askLibrary(err, name(), {}, [&](auto& db, const auto& online) {
            const auto answer = library::usesOf(db, online, name_, song_);
            if (json_.given()) {
                json_.print(out, usesJson(name_, song_, answer));
            } else {
                printUses(out, answer);
            }
            // Offline gigs count as found, so a style used only on an unmounted disk still gives
            // 0.
            return answer.gigs.empty() ? kExitNothingMatched : kExitFound;
        });
    });
}

std::string LibraryUsesCommand::exitStatusText() const {
    return questionExitText();
}

} // namespace relinkor::cli
