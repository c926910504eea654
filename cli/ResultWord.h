#pragma once
// The words --json gives for what a look-up of a file found, the same word
// for the same finding in every command: `check`'s result of each item and
// the statuses of `collect` that say the same.

#include <string_view>

namespace relinkor::cli {

enum class ResultWord {
    Found,        // the file is there
    Missing,      // in none of the folders of its drive
    Ambiguous,    // two or more files match it
    NotChecked,   // no folder is given for its drive
    Unreadable,   // a folder, or the file, could not be read
    FolderEmpty,  // the drive's folders hold no file
    NoSuchDrive,  // the link code is none of the targets
    NotAFileName, // the name cannot be a file name
    NotFound      // in none of the drive folders of any target
};

/// "found", "missing", "ambiguous", "not_checked", "unreadable",
/// "folder_empty", "no_such_drive", "not_a_file_name", "not_found".
std::string_view resultWordKey(ResultWord word);

} // namespace relinkor::cli
