/*
 * Shows the disks the library knows as tab-separated lines or as a JSON array, and can give one of
 * them a name first. The known disks are read once from the user's library; that list serves both
 * to resolve the ID in --name and to drive the output. A name change is written before the names
 * are read, so the same run already shows it. The mounted volumes are then matched to the known
 * disks, which settles whether each is reported online or offline.
 */
#include "cli/library/LibraryVolumesCommand.h"

#include "cli/ExitStatus.h"
#include "cli/JsonText.h"
#include "cli/JsonValue.h"
#include "cli/UsageError.h"
#include "cli/library/LibrarySupport.h"
#include "core/library/VolumeIdentity.h"
#include "core/library/VolumeNames.h"
#include "core/view/PrintableText.h"

#include <set>

namespace relinkor::cli {
namespace {

/// The key of the known disk that `id` names: its number or its key.
std::string keyOfDisk(const std::vector<library::KnownVolume>& known, const std::string& id) {
    // The number is compared as text, so 7 finds disk 7 but 07 does not. If several disks match,
    // the first in the library's order wins.
    for (const auto& volume : known) {
        if (std::to_string(volume.id) == id || volume.seen.key == id) {
            return volume.seen.key;
        }
    }
    throw UsageError("--name: the library knows no disk " + id +
                     "; library volumes lists the disks it knows.");
}

/// Gives the disk that `given` ("ID=NAME") names its name, or takes it away.
void nameDisk(const std::vector<library::KnownVolume>& known, const std::string& given) {
    // The split is at the first equals sign, so a name may hold more of them: 3=A=B gives disk 3
    // the name A=B.
    const auto equals = given.find('=');
    // An empty ID is refused, but an empty name is let through: 3= is how a name is taken away.
    if (equals == std::string::npos || equals == 0) {
        throw UsageError("--name: " + given + " is not ID=NAME.");
    }
    // The lookup throws for an unknown disk before the names file is touched. The name is stored
    // under the disk's key even when the user typed its number.
    const std::string key = keyOfDisk(known, given.substr(0, equals));
    library::setVolumeName(library::volumeNamesFile(), key, given.substr(equals + 1));
}

} // namespace

LibraryVolumesCommand::LibraryVolumesCommand()
    : Command("volumes", "List the disks the library knows: what identified each, where it "
                         "was last mounted and whether it is mounted now") {}

void LibraryVolumesCommand::defineArguments(CLI::App& command) {
    command
        .add_option("--name", name_,
                    "Give the disk ID (its number or its key, as listed) the name NAME, kept in "
                    "~/.config/relinkor/volumes; an empty NAME takes its name away")
        ->type_name("ID=NAME");
    json_.addTo(command, "Print one JSON array: each disk with its identity and mount");
}

int LibraryVolumesCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return work(out, err); });
}

int LibraryVolumesCommand::work(std::ostream& out, std::ostream&) {
    auto db = openUserLibrary();
    std::error_code tableError;
    const auto known = library::knownVolumes(db);
    if (!name_.empty()) {
        nameDisk(known, name_);
    }
    const auto names = library::readVolumeNames(library::volumeNamesFile());
    // The set holds the ids that the mounted volumes were recognised as. It is only asked about
    // ids of known disks, so an id that no known disk has changes nothing in the output.
    std::set<std::int64_t> online;
    const auto mountedNow = library::mountedVolumes(tableError);
    for (const auto& volume : mountedNow) {
        online.insert(library::recognise(volume, known, mountedNow).id);
    }
    for (const auto& volume : known) {
        const bool mounted = online.count(volume.id) != 0;
        const auto name = library::nameOf(names, volume.seen.key);
        if (json_.given()) {
            // A disk without a name still gets the volume_name field, as a bare null rather than a
            // quoted text.
            json_.print(out, JsonObject()
                                 .addNumber("id", static_cast<std::size_t>(volume.id))
                                 .addText("identity", library::identityWord(volume.seen.identity))
                                 .addText("key", volume.seen.key)
                                 .add("mount_point", jsonPath(volume.seen.mountPoint))
                                 .addBool("online", mounted)
                                 .add("volume_name", name ? jsonString(*name) : "null")
                                 .str());
            continue;
        }
        // The name comes last because it is optional: a disk without one has five columns, a named
        // one six, and the first five keep their places.
        out << volume.id << '\t' << printableText(volume.seen.key) << '\t'
            << library::identityWord(volume.seen.identity) << '\t'
            << printableText(volume.seen.mountPoint.u8string()) << '\t'
            << (mounted ? "online" : "offline");
        if (name) {
            out << '\t' << printableText(*name);
        }
        out << '\n';
    }
    return kExitSuccess;
}

} // namespace relinkor::cli
