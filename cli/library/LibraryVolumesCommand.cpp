#include "cli/library/LibraryVolumesCommand.h"

#include "cli/ExitStatus.h"
#include "cli/JsonValue.h"
#include "cli/UsageError.h"
#include "cli/library/LibrarySupport.h"
#include "core/library/VolumeIdentity.h"
#include "core/view/PrintableText.h"

#include <set>

namespace relinkor::cli {

LibraryVolumesCommand::LibraryVolumesCommand()
    : Command("volumes", "List the disks the library knows: what identified each, where it "
                         "was last mounted and whether it is mounted now") {}

void LibraryVolumesCommand::defineArguments(CLI::App& command) {
    json_.addTo(command, "Print one JSON array: each disk with its identity and mount");
}

int LibraryVolumesCommand::execute(std::ostream& out, std::ostream& err) {
    return json_.around(out, [&] { return work(out, err); });
}

int LibraryVolumesCommand::work(std::ostream& out, std::ostream&) {
    auto db = openUserLibrary();
    std::error_code tableError;
    const auto known = library::knownVolumes(db);
    std::set<std::int64_t> online;
    const auto mountedNow = library::mountedVolumes(tableError);
    for (const auto& volume : mountedNow) {
        online.insert(library::recognise(volume, known, mountedNow).id);
    }
    for (const auto& volume : known) {
        const bool mounted = online.count(volume.id) != 0;
        if (json_.given()) {
            json_.print(out, JsonObject()
                                 .addNumber("id", static_cast<std::size_t>(volume.id))
                                 .addText("identity", library::identityWord(volume.seen.identity))
                                 .addText("key", volume.seen.key)
                                 .add("mount_point", jsonPath(volume.seen.mountPoint))
                                 .addBool("online", mounted)
                                 .str());
            continue;
        }
        out << volume.id << '\t' << printableText(volume.seen.key) << '\t'
            << library::identityWord(volume.seen.identity) << '\t'
            << printableText(volume.seen.mountPoint.u8string()) << '\t'
            << (mounted ? "online" : "offline") << '\n';
    }
    return kExitSuccess;
}

} // namespace relinkor::cli
