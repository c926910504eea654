#pragma once
// The failures of reading and changing a UPS file: one of the core's errors
// (core/errors/Error.h), with the kind of failure a caller acts on. The file
// layer's own failures (FileError) become a UpsError where the format or the
// edit meets them, and the store's (BackupStoreError) where a change meets
// them.

#include "core/errors/Error.h"

namespace relinkor {

class UpsError : public Error {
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

    UpsError(ErrorId id, ErrorArgs args, Written written = Written::NotSaid)
        : Error(id, std::move(args), written) {}
    /// The same failure, met by the format or the edit (a FileError, a BackupStoreError).
    explicit UpsError(const Error& cause) : Error(cause) {}

    /// The kind of failure, told by the id and what was written.
    Kind kind() const;
};

} // namespace relinkor
