#pragma once
// What the library's questions (uses, unused, find, copies, ready) share on
// the command line: the user's library opened for reading, the exit
// statuses (0 found, 1 nothing matched, 2 trouble), and a gig's place in
// text and in JSON.

#include "cli/JsonValue.h"
#include "core/library/GigPlace.h"

#include <functional>
#include <ostream>
#include <string>

namespace relinkor::library {
class Database;
class OnlineVolumes;
} // namespace relinkor::library

namespace relinkor::cli {

inline constexpr int kExitFound = 0;
inline constexpr int kExitNothingMatched = 1;
inline constexpr int kExitQuestionTrouble = 2;

/// The end of each question's help.
std::string questionExitText();

using LibraryAsk = std::function<int(library::Database&, const library::OnlineVolumes&)>;

/// Runs `ask` on the user's library and the volumes mounted now; a failure
/// is reported on `err` as the command's (about `path`) and gives
/// kExitQuestionTrouble.
int askLibrary(std::ostream& err, const std::string& command, const std::string& path,
               const LibraryAsk& ask);

/// "PATH", then " (offline, as last scanned)" or " (missing)" when so.
std::string gigText(const library::GigPlace& gig);

/// The gig's members: "path", "volume", "online", "file_state".
void addGig(JsonObject& object, const library::GigPlace& gig);

} // namespace relinkor::cli
