#pragma once
// Copies the style files a UPS file uses from one folder to another: the 111
// Disk Link Styles and the styles of the floppy-linked performance records.
// Each set is copied by its own call, so that a caller can report the first
// result before it starts the second.

#include "core/format/PerformanceTable.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace relinkor {

/// The two sets of style files that can be copied.
enum class StyleSet {
    DiskLinkStyles,       // the 111 Disk Link Style entries, all attempted
    PerformanceLinkStyles // one per record whose style link is Floppy
};

/// What one set's run did.
struct StyleCopyResult {
    std::size_t attempted = 0; // files tried, one per entry or record
    std::size_t notCopied = 0; // of those, the ones that failed
    /// The file names (UTF-8) of the failed ones, one a failure, in order.
    std::vector<std::string> notCopiedNames = {};

    bool operator==(const StyleCopyResult& other) const {
        return attempted == other.attempted && notCopied == other.notCopied &&
               notCopiedNames == other.notCopiedNames;
    }
};

/// One file of a run, reported as soon as it is done.
struct StyleCopyStep {
    std::size_t number = 0; // 1 for the first file of the set
    std::size_t total = 0;  // files in the set
    std::string fileName;   // UTF-8, e.g. "POP1.STL"
    bool copied = false;
    std::string reason; // why it was not copied; empty when copied
};

using StyleCopyProgress = std::function<void(const StyleCopyStep&)>;

/// The style file names of a set, in the order they are copied: 111 for the
/// Disk Link Styles, one per floppy-linked record (repeats included) for the
/// Performance Link Styles.
std::vector<std::string> styleFileNames(const PerformanceTable& table, StyleSet set);

/// Why one style file was not copied.
class StyleCopyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Copies one style file, `fileName`, from folder `from` to folder `to`,
/// replacing a file of that name. When `from` holds no entry named exactly
/// `fileName`, the one file whose name matches it without regard to case is
/// copied under its own name. Throws StyleCopyError with the reason when it
/// is not copied. Never reads or writes outside the two folders, and never
/// leaves a partly written destination behind.
void copyStyleFile(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::string& fileName);

/// Copies every file of `set` from `from` to `to`, in order; a failure is
/// counted and the run goes on. `progress`, if given, is called after each
/// file.
StyleCopyResult copyStyleSet(const PerformanceTable& table, StyleSet set,
                             const std::filesystem::path& from, const std::filesystem::path& to,
                             const StyleCopyProgress& progress = {});

/// copyStyleSet for the 111 Disk Link Styles.
StyleCopyResult copyDiskLinkStyles(const PerformanceTable& table, const std::filesystem::path& from,
                                   const std::filesystem::path& to,
                                   const StyleCopyProgress& progress = {});

/// copyStyleSet for the styles of the floppy-linked records.
StyleCopyResult copyPerformanceLinkStyles(const PerformanceTable& table,
                                          const std::filesystem::path& from,
                                          const std::filesystem::path& to,
                                          const StyleCopyProgress& progress = {});

/// "All Disk Link Styles copied!" or "N Disk Link Styles NOT copied".
std::string diskLinkStylesMessage(const StyleCopyResult& result);

/// "All Performance Link Styles in UPS copied!" or
/// "N Performance Link Styles NOT copied".
std::string performanceLinkStylesMessage(const StyleCopyResult& result);

/// The message of `set` for `result`.
std::string styleCopyMessage(StyleSet set, const StyleCopyResult& result);

/// A run counted by file rather than by entry: a style file that several
/// entries need is copied (or missed) once for all of them.
struct StyleFileTally {
    std::size_t filesCopied = 0; // distinct files copied
    /// Each file not copied, once, in the order first tried, with the number
    /// of entries of the set that need it.
    std::vector<std::pair<std::string, std::size_t>> notCopied;
};

/// The tally of a run over `names` (styleFileNames of the set) with `result`.
StyleFileTally tallyStyleFiles(const std::vector<std::string>& names,
                               const StyleCopyResult& result);

/// Throws StyleCopyError when `from` and `to` are one folder (the same path,
/// or two names of it), as copying there would copy every file onto itself.
void requireTwoFolders(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace relinkor
