#pragma once
// The one exception type of the core: a message a person can act on.

#include <stdexcept>
#include <string>

namespace relinkor {

class UpsError : public std::runtime_error {
public:
    enum class Kind {
        NotUpsFile,        // the signature does not match
        Incomplete,        // the signature matches but the file is too short
        NotAFile,          // a folder or a special file
        Io,                // the system refused to open, read or write; nothing was written
        PartlyWritten,     // a write failed after earlier writes succeeded
        Busy,              // another program held the file for the whole wait; nothing was written
        ChangedDuringEdit, // the file was replaced or cut short while an edit wrote it
        NoBackup,          // the copy of the file could not be saved; nothing was written
        NotRestorable,     // a backup cannot be written back into the file; nothing was written
        ChangedElsewhere, // the bytes an undo or redo would replace were changed by another program
        TooLarge,         // larger than the program reads whole; nothing was written
        OtherMemories,    // a restore would replace memories that the backup was not taken from
        Interrupted       // a signal ended the change before it wrote; nothing was written
    };

    UpsError(Kind kind, std::string message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

/// The exact message of a file whose signature does not match.
inline constexpr const char* kNotUpsFileMessage = "This is not a Zarnu UPS-file!";

/// The message of an empty path given as the UPS file.
inline constexpr const char* kNoUpsFileNameMessage =
    "No file name was given: name the UPS file to open.";

} // namespace relinkor
