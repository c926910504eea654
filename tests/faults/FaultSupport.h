#pragma once
// What the fault tests share: the outcome of a core call as one line of
// text, the state of a file before and after, and the relinkor-cli binary.

#include "core/edit/GlobalEdits.h"
#include "core/format/UpsError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace relinkor::testing {

/// "NotUpsFile", "Io", ... for a message that names the kind of failure.
std::string kindName(UpsError::Kind kind);

/// Runs `call` and returns "ok", or the kind and message of the UpsError it
/// threw ("Io: Cannot open ...").
std::string outcomeOf(const std::function<void()>& call);

/// The expected outcome of a failure, in the form outcomeOf gives.
std::string failure(UpsError::Kind kind, const std::string& message);

/// What a path holds: nothing, a folder, or a file with these bytes.
struct FileState {
    enum class Type { Missing, Folder, File, Other } type = Type::Missing;
    std::vector<std::uint8_t> bytes;
    bool operator==(const FileState& other) const {
        return type == other.type && bytes == other.bytes;
    }
};

/// Looks at `path` without following a symlink's target for special files.
FileState stateOf(const std::filesystem::path& path);
FileState fileWith(std::vector<std::uint8_t> bytes);

/// `bytes` with the edit applied: what a file holds after a successful edit.
std::vector<std::uint8_t> edited(std::vector<std::uint8_t> bytes, const GlobalEdit& edit);

/// Offsets where the two buffers differ (of equal length), and whether each
/// of them is one the edit writes.
struct ByteChanges {
    std::size_t changed = 0;
    std::size_t changedOutsideEdit = 0;
};
ByteChanges compareWithEdit(const std::vector<std::uint8_t>& before,
                            const std::vector<std::uint8_t>& after, const GlobalEdit& edit);

/// An edit and the relinkor-cli command line that makes the same edit.
struct EditCase {
    const char* name; // names the test rows: "Equalizer", "StyleRelink", ...
    GlobalEdit edit;
    std::vector<std::string> cliArgs; // the command, "" where FILE goes, then the options

    /// The command line for `file`.
    std::vector<std::string> cliArgsFor(const std::filesystem::path& file) const;
};
void PrintTo(const EditCase& edit, std::ostream* os);

/// One edit of each kind, in the order Equalizer, StyleRelink, MidiRelink;
/// each changes bytes of every file the fault tests build.
const std::vector<EditCase>& oneEditOfEachKind();

/// The relinkor-cli binary, or nullopt when this build has none.
std::optional<std::string> cliProgram();

/// The line relinkor-cli prints on standard error for a failure about `path`:
/// "relinkor-cli: PATH: message".
std::string cliErrorLine(const std::filesystem::path& path, const std::string& message);

} // namespace relinkor::testing
