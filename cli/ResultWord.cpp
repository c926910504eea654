/*
 * Turns a look-up result into its fixed JSON word, so that callers spell the same finding alike.
 */
#include "cli/ResultWord.h"

namespace relinkor::cli {

std::string_view resultWordKey(ResultWord word) {
    switch (word) {
    case ResultWord::Found:
        return "found";
    case ResultWord::Missing:
        return "missing";
    case ResultWord::Ambiguous:
        return "ambiguous";
    case ResultWord::NotChecked:
        return "not_checked";
    case ResultWord::Unreadable:
        return "unreadable";
    case ResultWord::FolderEmpty:
        return "folder_empty";
    case ResultWord::NoSuchDrive:
        return "no_such_drive";
    case ResultWord::NotAFileName:
        return "not_a_file_name";
    case ResultWord::NotFound:
        return "not_found";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can still
    // warn about an enumerator left out.
    return "not_found";
}

} // namespace relinkor::cli
