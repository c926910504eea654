/*
 * Runs the quick check on an open library and, on any finding, has the database replaced and
 * returns a message with both paths and the findings. db must hold a database on entry.
 */
#include "core/library/LibraryCheck.h"

#include "core/library/LibraryDatabase.h"
#include "core/library/ScanSession.h"

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace relinkor::library {
namespace {

/// The most of the check's findings a message quotes.
constexpr std::size_t kQuotedFindings = 200;

// Stops after the finding that takes the text past the limit, so that one is still quoted whole.
std::string quotedFindings(const std::vector<std::string>& findings) {
    std::string text;
    for (const auto& finding : findings) {
        text += (text.empty() ? "" : "; ") + finding;
        if (text.size() > kQuotedFindings) {
            break;
        }
    }
    return text;
}

} // namespace

std::optional<Error> checkAtOpen(std::optional<Database>& db) {
    const auto findings = db->check();
    if (findings.empty()) {
        return std::nullopt;
    }
    // Noted before the call below puts another database into db.
    const fs::path file = db->file();
    const fs::path aside = moveAsideAndRebuild(db);
    return Error(ErrorId::LibraryMovedAsideAtOpen,
                 {file.string(), {}, {}, {aside.string(), quotedFindings(findings)}});
}

} // namespace relinkor::library
