/*
 * Turns what an edit did into values a test can compare directly: an outcome string, a file state,
 * or counts of changed bytes. The expected side comes from failure, fileWith and edited, in the
 * same forms that outcomeOf and stateOf give. Each edit case pairs a core edit with a command
 * line, so a test can run both and expect the same bytes.
 */
#include "tests/faults/FaultSupport.h"

#include "tests/support/ByteCompare.h"

#include <fstream>
#include <iterator>
#include <ostream>

namespace relinkor::testing {

namespace fs = std::filesystem;

std::string kindName(UpsError::Kind kind) {
    switch (kind) {
    case UpsError::Kind::NotUpsFile:
        return "NotUpsFile";
    case UpsError::Kind::Incomplete:
        return "Incomplete";
    case UpsError::Kind::NotAFile:
        return "NotAFile";
    case UpsError::Kind::Io:
        return "Io";
    case UpsError::Kind::PartlyWritten:
        return "PartlyWritten";
    case UpsError::Kind::Busy:
        return "Busy";
    case UpsError::Kind::ChangedDuringEdit:
        return "ChangedDuringEdit";
    case UpsError::Kind::NoBackup:
        return "NoBackup";
    case UpsError::Kind::NotRestorable:
        return "NotRestorable";
    case UpsError::Kind::TooLarge:
        return "TooLarge";
    case UpsError::Kind::OtherMemories:
        return "OtherMemories";
    case UpsError::Kind::Interrupted:
        return "Interrupted";
    // With no default label, a compiler can warn when a new kind has no case. The return after the
    // switch also serves any value outside the enum.
    case UpsError::Kind::ChangedElsewhere:
        break;
    }
    return "ChangedElsewhere";
}

// Catches only UpsError; any other exception passes through to the test.
std::string outcomeOf(const std::function<void()>& call) {
    try {
        call();
        return "ok";
    } catch (const UpsError& error) {
        return failure(error.kind(), error.what());
    }
}

std::string failure(UpsError::Kind kind, const std::string& message) {
    return kindName(kind) + ": " + message;
}

FileState stateOf(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    FileState state;
    // fs::status follows symlinks, so a link whose target is gone counts as Missing, as does a
    // path whose status cannot be read.
    if (ec || status.type() == fs::file_type::not_found) {
        return state;
    }
    if (status.type() == fs::file_type::directory) {
        state.type = FileState::Type::Folder;
        // Names are joined in the iterator's order, which is unspecified: entries a and b give
        // "a/b/" or "b/a/".
        for (const auto& entry : fs::directory_iterator(path)) {
            const auto name = entry.path().filename().string();
            state.bytes.insert(state.bytes.end(), name.begin(), name.end());
            state.bytes.push_back('/');
        }
        return state;
    }
    if (status.type() != fs::file_type::regular) {
        state.type = FileState::Type::Other;
        return state;
    }
    state.type = FileState::Type::File;
    std::ifstream in(path, std::ios::binary);
    state.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return state;
}

FileState fileWith(std::vector<std::uint8_t> bytes) {
    FileState state;
    state.type = FileState::Type::File;
    state.bytes = std::move(bytes);
    return state;
}

std::vector<std::uint8_t> edited(std::vector<std::uint8_t> bytes, const GlobalEdit& edit) {
    // The plan is asked for once, on the bytes still unedited; at throws if a patch lies past the
    // end.
    for (const auto& patch : edit.plan(bytes)) {
        bytes.at(patch.offset) = patch.value;
    }
    return bytes;
}

ByteChanges compareWithEdit(const std::vector<std::uint8_t>& before,
                            const std::vector<std::uint8_t>& after, const GlobalEdit& edit) {
    // The buffers must be of equal length, since named is sized from before and read unchecked
    // below. If the edit names offsets 4 and 9 while bytes 4 and 7 differ, changed is 2 and
    // changedOutsideEdit is 1.
    std::vector<bool> named(before.size(), false);
    for (const auto& patch : edit.plan(before)) {
        named.at(patch.offset) = true;
    }
    ByteChanges changes;
    for (const std::size_t i : differingOffsets(before, after)) {
        ++changes.changed;
        changes.changedOutsideEdit += named[i] ? 0 : 1;
    }
    return changes;
}

std::vector<std::string> EditCase::cliArgsFor(const std::filesystem::path& file) const {
    auto args = cliArgs;
    // Slot 1 is the "" after the command, so every case needs at least two arguments. Only the
    // copy is filled in; the shared case keeps its "".
    args.at(1) = file.string();
    return args;
}

void PrintTo(const EditCase& edit, std::ostream* os) {
    *os << edit.name;
}

const std::vector<EditCase>& oneEditOfEachKind() {
    // Built on the first call and kept, so the reference stays valid. An edit's values and its
    // options must agree, because tests check both against one result.
    static const std::vector<EditCase> edits = {
        {"Equalizer",
         GlobalEdit::equalizer({0, 12, 0, 17}),
         {"set-eq", "", "--low-freq", "200Hz", "--low-gain", "0db", "--high-freq", "3kHz",
          "--high-gain", "5db"}},
        {"StyleRelink", GlobalEdit::styleRelink(5), {"relink-styles", "", "--to", "ZIP"}},
        {"MidiRelink", GlobalEdit::midiRelink(3), {"relink-midis", "", "--to", "ID3"}},
    };
    return edits;
}

std::optional<std::string> cliProgram() {
#ifdef RELINKOR_CLI_PATH
    return std::string(RELINKOR_CLI_PATH);
#else
    return std::nullopt;
#endif
}

// No line break is added; a caller comparing whole output appends it.
std::string cliErrorLine(const std::filesystem::path& path, const std::string& message) {
    // An empty name is no path to name: the message stands alone.
    if (path.empty()) {
        return "relinkor-cli: " + message;
    }
    return "relinkor-cli: " + path.string() + ": " + message;
}

} // namespace relinkor::testing
