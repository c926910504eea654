/*
 * Renders one finished scan report, either as tab-separated lines for reading or as a single JSON
 * object. Both forms go through the roots first and the moved files after them, and both take a
 * root's walk word from the same helper, so they agree on it. The JSON is built from the inside
 * out: states and failures become text first, then each root, then the whole. The two forms differ
 * in detail: only the JSON lists skipped links and the totals of files and bytes read.
 */
#include "cli/library/ScanReportText.h"

#include "cli/JsonValue.h"
#include "core/view/PrintableText.h"

#include <vector>

namespace fs = std::filesystem;

namespace relinkor::cli {
namespace {

std::string shown(const fs::path& path) {
    return printableText(path.u8string());
}

// Offline is tested first and hides the complete flag, which therefore counts only for a root that
// was online.
std::string rootWord(const library::RootReport& root) {
    if (!root.online) {
        return "offline";
    }
    return root.complete ? "complete" : "incomplete";
}

// Goes through the fixed list of states, not the map, so a state that no file reached is still
// written, with 0. The set and order of the keys are thus the same for each root.
std::string jsonStates(const std::map<library::FileState, std::size_t>& became) {
    JsonObject states;
    for (const auto state : library::kFileStates) {
        const auto found = became.find(state);
        states.addNumber(library::fileStateWord(state), found != became.end() ? found->second : 0);
    }
    return states.str();
}

std::string jsonRoot(const library::RootReport& root) {
    std::vector<std::string> failures;
    // A failure's path is joined to its root: root /a with failure b/c is reported as /a/b/c.
    // Mount points and links are passed on as they stand.
    for (const auto& [path, why] : root.failures) {
        failures.push_back(
            JsonObject().add("path", jsonPath(root.root.path / path)).addText("reason", why).str());
    }
    return JsonObject()
        .add("path", jsonPath(root.root.path))
        .addText("role", library::rootRoleWord(root.root.role))
        .addText("walk", rootWord(root))
        .addNumber("files", root.seen)
        .addNumber("read", root.read)
        .add("became", jsonStates(root.became))
        .add("mount_points", jsonPaths(root.mountPoints))
        .add("failures", jsonArray(failures))
        .add("skipped_links", jsonPaths(root.links))
        .str();
}

} // namespace

void printScanReport(std::ostream& out, const library::ScanReport& report) {
    for (const auto& root : report.roots) {
        out << shown(root.root.path) << '\t' << rootWord(root) << '\t' << root.seen << " files\t"
            << root.read << " read";
        // Unlike the JSON, the line names only the states present in the map, so its number of
        // columns varies from root to root.
        for (const auto& [state, count] : root.became) {
            out << '\t' << count << ' ' << library::fileStateWord(state);
        }
        out << '\n';
        for (const auto& point : root.mountPoints) {
            out << "another disk\t" << shown(point) << "\t(add it as a root to scan it)\n";
        }
        for (const auto& [path, why] : root.failures) {
            out << "not read\t" << shown(root.root.path / path) << '\t' << why << '\n';
        }
    }
    // Moves belong to the report as a whole, not to one root, so they follow after the last root.
    for (const auto& moved : report.moved) {
        out << "moved\t" << shown(moved.from) << '\t' << shown(moved.to) << '\n';
    }
    if (report.cancelled) {
        out << "cancelled: nothing more was marked complete\n";
    }
}

std::string jsonScanReport(const library::ScanReport& report) {
    std::vector<std::string> roots;
    for (const auto& root : report.roots) {
        roots.push_back(jsonRoot(root));
    }
    std::vector<std::string> moved;
    for (const auto& file : report.moved) {
        // Here path is where the file is now; moved_from is its earlier place.
        moved.push_back(JsonObject()
                            .add("path", jsonPath(file.to))
                            .add("moved_from", jsonPath(file.from))
                            .str());
    }
    return JsonObject()
        .addBool("cancelled", report.cancelled)
        .addNumber("files_read", report.filesRead)
        .addNumber("bytes_read", static_cast<std::size_t>(report.bytesRead))
        .add("roots", jsonArray(roots))
        .add("moved", jsonArray(moved))
        .str();
}

} // namespace relinkor::cli
