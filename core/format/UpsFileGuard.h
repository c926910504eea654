#pragma once
// The guard of every writer of a new file (the workbook, the set list as a
// PDF or printed to a file, copied style and song files): a path that names
// the open UPS file, by any name, or any other UPS file is refused before
// anything is written, and again just before the new file takes its name.

#include "core/errors/Error.h"

#include <filesystem>

namespace relinkor {

/// A path refused for a new file because it would replace a UPS file.
class UpsFileTargetError : public Error {
public:
    using Error::Error;
};

/// The errors of a path refused for a new file: the UPS file itself, another
/// UPS file. Each writer says in its own words what to do instead.
struct UpsFileRefusal {
    ErrorId isUpsFile;
    ErrorId holdsUpsFile;
};

inline constexpr UpsFileRefusal kWorkbookRefusal{ErrorId::WorkbookIsUpsFile,
                                                 ErrorId::WorkbookHoldsUpsFile};
inline constexpr UpsFileRefusal kPdfRefusal{ErrorId::PdfIsUpsFile, ErrorId::PdfHoldsUpsFile};
inline constexpr UpsFileRefusal kCopyRefusal{ErrorId::CopyIsUpsFile, ErrorId::CopyHoldsUpsFile};

/// Refuses `path` for a new file when it names the UPS file `upsFile` (empty:
/// none), whether by the same name, another spelling, a symbolic link, a hard
/// link or a bind mount, or when it is an existing file that begins with the
/// UPS signature. Throws UpsFileTargetError with the ids of `refusal`
/// (Written::Nothing).
void requireNoUpsFileAt(const std::filesystem::path& path, const std::filesystem::path& upsFile,
                        const UpsFileRefusal& refusal);

} // namespace relinkor
